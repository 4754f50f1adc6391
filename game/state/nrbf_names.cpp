/*
 * Composes the generic type names kept in class metadata, and strips the assembly parts from such
 * names so that they can be compared. Composing nests already qualified arguments in double
 * brackets; stripping parses that nesting recursively and rebuilds the name with single brackets.
 * For example, `A[[B, lib],[C, lib]][]` becomes `A[B,C][]`.
 */
#include "game/state/nrbf_names.h"

#include <optional>

namespace nrbf {
namespace {

// Generic type names nest; hostile files can nest them without end.
constexpr int MAX_NAME_DEPTH = 16;

std::string genericName(std::string_view definition, std::string_view arg1, std::string_view arg2 = {}) {
  std::string out(definition);
  out += "[[";
  out += arg1;
  out += ']';
  // An empty second argument means the type has only one.
  if (!arg2.empty()) {
    out += ",[";
    out += arg2;
    out += ']';
  }
  out += ']';
  return out;
}

// Recursive descent over  name ( "[" "[" type ("," assembly)? "]" ("," ...)* "]" )? suffixes.
class NameParser {
 public:
  explicit NameParser(std::string_view text) : text_(text) {}

  std::optional<std::string> parseAll() {
    auto type = parseType(0);
    // Text left over makes the name malformed. This includes a top-level assembly part: parsing
    // `B, lib` stops at the comma.
    if (!type || pos_ != text_.size()) return std::nullopt;
    return type;
  }

 private:
  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool atPair(char a, char b) const {
    return pos_ + 1 < text_.size() && text_[pos_] == a && text_[pos_ + 1] == b;
  }

  // Parses one type and leaves the cursor on the first character that isn't part of it; for an
  // argument, that is the comma before its assembly or the closing bracket.
  std::optional<std::string> parseType(int depth) {
    if (depth > MAX_NAME_DEPTH) return std::nullopt;
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '[' && text_[pos_] != ',' && text_[pos_] != ']') {
      out += text_[pos_++];
    }
    // Two opening brackets start an argument list, while `[]` and `[,` belong to an array suffix.
    // Only the outer bracket is consumed here, since the loop expects one for each argument.
    if (atPair('[', '[')) {
      ++pos_;
      out += '[';
      for (bool first = true;; first = false) {
        if (!at('[')) return std::nullopt;
        ++pos_;
        auto arg = parseType(depth + 1);
        if (!arg) return std::nullopt;
        while (pos_ < text_.size() && text_[pos_] != ']') ++pos_;  // the assembly part
        if (!at(']')) return std::nullopt;
        ++pos_;
        if (!first) out += ',';
        out += *arg;
        if (at(',')) {
          ++pos_;
          continue;
        }
        if (!at(']')) return std::nullopt;
        ++pos_;
        out += ']';
        break;
      }
    }
    // Array suffixes are copied as they stand, and the loop accepts several in a row, as in
    // `[][]`.
    while (at('[') && (atPair('[', ']') || atPair('[', ','))) {
      while (pos_ < text_.size() && text_[pos_] != ']') out += text_[pos_++];
      if (!at(']')) return std::nullopt;
      out += text_[pos_++];
    }
    return out;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::string qualifiedName(std::string_view typeName, std::string_view library) {
  std::string out(typeName);
  out += ", ";
  out += library;
  return out;
}

std::string listTypeName(std::string_view qualifiedElement) {
  return genericName("System.Collections.Generic.List`1", qualifiedElement);
}

std::string dictionaryTypeName(std::string_view qualifiedKey, std::string_view qualifiedValue) {
  return genericName("System.Collections.Generic.Dictionary`2", qualifiedKey, qualifiedValue);
}

std::string keyValuePairTypeName(std::string_view qualifiedKey, std::string_view qualifiedValue) {
  return genericName("System.Collections.Generic.KeyValuePair`2", qualifiedKey, qualifiedValue);
}

std::string equalityComparerTypeName(std::string_view qualifiedKey) {
  return genericName("System.Collections.Generic.GenericEqualityComparer`1", qualifiedKey);
}

std::string canonicalTypeName(std::string_view name) {
  auto parsed = NameParser(name).parseAll();
  return parsed ? *parsed : std::string(name);
}

}  // namespace nrbf
