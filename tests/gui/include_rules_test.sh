#!/bin/sh
# Who may include whom in the front end: zelvar-print prints the documents and never builds a
# window, the printed documents stand below every window, and no two windows include each
# other (one opens the other, never both ways).
#   include_rules_test.sh SOURCE_ROOT
set -eu
root=$1
cd "$root"
failed=0

# The gui headers a file includes, one a line, as "gui/…h".
included() { sed -n 's/^#include "\(gui\/[^"]*\.h\)".*/\1/p' "$1"; }

for file in print/*.cpp print/*.h; do
  [ -f "$file" ] || continue
  for header in $(included "$file"); do
    case $header in
      gui/documents/*|gui/forms/*) ;;
      *) echo "$file includes $header: zelvar-print uses only gui/documents/ and gui/forms/"
         failed=1 ;;
    esac
  done
done

for file in gui/documents/*.cpp gui/documents/*.h gui/forms/*.cpp gui/forms/*.h; do
  [ -f "$file" ] || continue
  for header in $(included "$file"); do
    case $header in
      gui/*_window.h) echo "$file includes the window header $header"; failed=1 ;;
    esac
  done
done

# A window's own files: gui/NAME_window.h and gui/NAME_window.cpp.
for a in gui/*_window.h; do
  for b in gui/*_window.h; do
    [ "$a" \< "$b" ] || continue
    a_takes_b=$(cat "${a%.h}".* | grep -c "^#include \"$b\"" || true)
    b_takes_a=$(cat "${b%.h}".* | grep -c "^#include \"$a\"" || true)
    if [ "$a_takes_b" -gt 0 ] && [ "$b_takes_a" -gt 0 ]; then
      echo "$a and $b include each other"
      failed=1
    fi
  done
done
exit $failed
