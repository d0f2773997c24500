#!/bin/sh
# The desktop's view of the program: the menu entry validates and opens files, and the
# project file type is known by its name and by its contents.
#   desktop_files_test.sh SOURCE_ROOT
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$root/gui/zelvar.desktop" 2>&1) || true
  [ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
fi
grep -q '^Exec=zelvar %f$' "$root/gui/zelvar.desktop" || { echo "Exec does not pass a file"; exit 1; }
grep -q '^MimeType=application/x-zelvar-project;$' "$root/gui/zelvar.desktop" ||
  { echo "the entry does not name the project type"; exit 1; }

command -v update-mime-database >/dev/null || { echo "no update-mime-database: skipped"; exit 0; }
mkdir -p "$work/mime/packages"
cp "$root/gui/zelvar-mime.xml" "$work/mime/packages/zelvar.xml"
update-mime-database "$work/mime" >/dev/null 2>&1
grep -q ':application/x-zelvar-project:\*\.zelvar$' "$work/mime/globs2" ||
  { echo "*.zelvar is not in the database"; exit 1; }
grep -q 'x-zelvar-project' "$work/mime/magic" || { echo "no magic for the project type"; exit 1; }
echo "ok"
