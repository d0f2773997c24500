#pragma once

// Reading and writing whole files in window tests, to compare a file before and after a save.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace zelvar {

// The bytes of `path`, or "<cannot read>" when it cannot be opened.
inline QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// Writes `contents` as the whole of `path`; a failure fails the calling test.
inline void Put(const QString& path, const QByteArray& contents) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(contents), contents.size());
}

}  // namespace zelvar
