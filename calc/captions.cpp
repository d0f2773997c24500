#include "captions.h"

#include <array>

namespace zelvar {
namespace {

// A list's label asks for the bar: "لطفا قطر ... را انتخاب کنيد" ("please choose the ...").
constexpr std::string_view kRequestBefore = "لطفا ";
constexpr std::string_view kRequestAfter = " را انتخاب کنيد";

constexpr OutputCaption kTieBoxes[] = {
    {captions::kTieArea.field, captions::kTieArea.symbol, captions::kTieArea.unit,
     captions::kTieArea.label},
    {"Text3", "", "", "خط جداکننده"},
    {"Text2", "", "", "نتيجه"},
};

bool IsBlank(char c) { return c == ' '; }

// The symbol as the label writes it, whose case may differ ("F'c" for f'c).
bool EndsWithSymbol(std::string_view words, std::string_view symbol) {
  if (symbol.empty() || words.size() < symbol.size()) return false;
  const std::string_view end = words.substr(words.size() - symbol.size());
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(end[i]) != lower(symbol[i])) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The label without its blanks at the ends, its unit in parentheses and a list's request.
std::string_view LabelWords(const InputCaption& caption) {
  std::string_view text = caption.label;
  text = text.substr(0, text.find('('));
  text = Trimmed(text);
  if (text.starts_with(kRequestBefore) && text.ends_with(kRequestAfter)) {
    text.remove_prefix(kRequestBefore.size());
    text.remove_suffix(kRequestAfter.size());
  }
  return Trimmed(text);
}

}  // namespace

std::string OneBlankBetweenWords(std::string_view text) {
  std::string words;
  for (char c : Trimmed(text)) {
    if (IsBlank(c) && !words.empty() && IsBlank(words.back())) continue;
    words += c;
  }
  return words;
}

std::string CaptionPhrase(const InputCaption& caption) {
  return OneBlankBetweenWords(LabelWords(caption));
}

std::string CaptionWords(const InputCaption& caption) {
  std::string_view words = LabelWords(caption);
  if (EndsWithSymbol(words, caption.symbol)) {
    words.remove_suffix(caption.symbol.size());
  }
  return OneBlankBetweenWords(words);
}

std::span<const OutputCaption> TieCaptions() { return kTieBoxes; }

}  // namespace zelvar
