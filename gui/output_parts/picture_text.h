#pragma once

// Texts for a drawing recorded as a picture (the span chart on a PDF page), kept apart so that
// the window tests check the playback against the text drawn directly.

#include <QChar>
#include <QString>
#include <algorithm>

namespace zelvar::output_parts {

// `text` for a drawing recorded as a picture (QPicture). A picture plays its texts back run by run,
// each laid out left to right. A text is laid out in the direction of its first letter; in one that
// begins with a Persian letter, a blank or a bracket at the edge of a right-to-left run would
// come back on the wrong side of it, or unmirrored, as in «(cm2)سطح مقطع)». So in such a text
// each stretch between Persian words is marked: its Latin letters, figures and brackets as one
// left-to-right run, the blanks before and after them as right-to-left ones. A text that
// begins with a Latin letter, or has no Persian letter, plays back as it is.
inline QString TextForPicture(const QString& text) {
  const auto persian = [](QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
  };
  const auto latin = [](QChar c) {
    return c.direction() == QChar::DirL || c.isDigit() || c.hasMirrored();
  };
  const auto first_letter = std::find_if(text.begin(), text.end(), [&](QChar c) {
    return persian(c) || c.direction() == QChar::DirL;
  });
  if (first_letter == text.end() || !persian(*first_letter)) return text;
  const QString left_to_right(QChar(0x200E));
  const QString right_to_left(QChar(0x200F));
  const auto marked = [](const QString& run, const QString& mark) {
    return run.isEmpty() ? run : mark + run + mark;
  };
  // Led by a right-to-left mark, so that the text keeps its direction whatever comes first.
  QString result = right_to_left;
  qsizetype i = 0;
  while (i < text.size()) {
    if (persian(text[i])) {
      result += text[i++];
      continue;
    }
    qsizetype end = i;
    while (end < text.size() && !persian(text[end])) ++end;
    const QString run = text.mid(i, end - i);
    const auto first = std::find_if(run.begin(), run.end(), latin);
    if (first == run.end()) {
      result += run;  // blanks between Persian words keep their direction
    } else {
      const auto last = std::find_if(run.rbegin(), run.rend(), latin).base();
      result += marked(QString(run.begin(), first - run.begin()), right_to_left);
      result += marked(QString(first, last - first), left_to_right);
      result += marked(QString(last, run.end() - last), right_to_left);
    }
    i = end;
  }
  return result;
}

}  // namespace zelvar::output_parts
