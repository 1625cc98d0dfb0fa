/*
 * Turns a game state into JSON text and sets one of its fields from a path and a text value. Both
 * jobs run the same Reflect walk with a different visitor: JsonWriter prints each field as it is
 * reached, while Setter tracks the path to the current field and assigns when it equals the
 * target. The paths Setter accepts therefore follow the nesting and names seen in the JSON, with
 * array elements written as "(i)".
 */
#include "state/Reflect.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>

namespace kv {

namespace {

void JsonString(std::ostringstream& o, std::string_view s) {
  o << '"';
  // The unsigned type matters: a signed byte above 0x7F would be negative and print as ffffffe9
  // instead of 00e9 below.
  for (unsigned char c : s) {
    switch (c) {
      case '"': o << "\\\""; break;
      case '\\': o << "\\\\"; break;
      case '\n': o << "\\n"; break;
      case '\r': o << "\\r"; break;
      case '\t': o << "\\t"; break;
      default:
        if (c < 0x20 || c >= 0x80) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);  // Latin-1 code point
          o << buf;
        } else {
          o << static_cast<char>(c);
        }
    }
  }
  o << '"';
}

class JsonWriter {
 public:
  std::ostringstream o;
  // One entry per open object or array, true until its first member is written; Key uses the top
  // entry to decide on a comma.
  std::vector<bool> first{true};

  void Key(std::string_view name) {
    if (!first.back()) o << ',';
    first.back() = false;
    if (!name.empty()) {
      JsonString(o, name);
      o << ':';
    }
  }
  void BeginObject(std::string_view name) { Key(name); o << '{'; first.push_back(true); }
  void EndObject() { o << '}'; first.pop_back(); }
  void BeginArray(std::string_view name, std::size_t) { Key(name); o << '['; first.push_back(true); }
  void EndArray() { o << ']'; first.pop_back(); }
  void Field(std::string_view name, Int16& v) { Key(name); o << v; }
  void Field(std::string_view name, Int32& v) { Key(name); o << v; }
  // Without the cast the stream would print the byte as a character.
  void Field(std::string_view name, std::uint8_t& v) { Key(name); o << static_cast<int>(v); }
  void Field(std::string_view name, Text& v) { Key(name); JsonString(o, v); }
  void Field(std::string_view name, Currency& v) { Key(name); o << v.ToDouble(); }
  void Field(std::string_view name, Tagged& v) {
    Key(name);
    if (v.IsEmpty()) o << "null";
    else if (auto* s = std::get_if<std::string>(&v.v)) JsonString(o, *s);
    else if (auto* b = std::get_if<bool>(&v.v)) o << (*b ? "true" : "false");
    else o << v.Number();
  }
};

class Setter {
 public:
  Setter(std::string target, std::string value) : target_(std::move(target)), value_(std::move(value)) {}
  std::string error = kNoSuchField;
  bool done = false;

  void BeginObject(std::string_view name) { Push(name); }
  void EndObject() { Pop(); }
  // The array's own segment goes on before its counter, so that an unnamed array inside another
  // takes its number from the outer one.
  void BeginArray(std::string_view name, std::size_t) { Push(name); index_.push_back(0); }
  void EndArray() { index_.pop_back(); Pop(); }
  template <class T> void Field(std::string_view name, T& v) {
    Push(name);
    // The walk can't stop early, so after the match the remaining fields are visited but left
    // alone.
    if (!done && Path() == target_) {
      done = true;
      error = Assign(v);
    }
    Pop();
  }

 private:
  std::vector<std::string> segs_;
  std::vector<std::size_t> index_;
  std::vector<bool> isElement_;
  std::string target_, value_;

  void Push(std::string_view name) {
    if (name.empty()) {
      // an array element: "(i)" appended to the array's own segment
      const std::size_t i = index_.empty() ? 0 : index_.back()++;
      segs_.push_back("(" + std::to_string(i) + ")");
      isElement_.push_back(true);
    } else {
      segs_.emplace_back(name);
      isElement_.push_back(false);
    }
  }
  void Pop() { segs_.pop_back(); isElement_.pop_back(); }
  std::string Path() const {
    std::string p;
    for (std::size_t i = 0; i < segs_.size(); ++i) {
      // Segments "Colonies", "(0)", "Ore" give "Colonies(0).Ore": an index gets no dot before it.
      if (i > 0 && !isElement_[i]) p += '.';
      p += segs_[i];
    }
    return p;
  }
  template <class I> std::string AssignInt(I& v, long long lo, long long hi) {
    long long x = 0;
    const char* b = value_.data();
    const char* e = b + value_.size();
    auto [ptr, ec] = std::from_chars(b, e, x);
    // The whole text must be used, so "12x" is refused, as are a leading blank or plus sign. The
    // field is written only after both checks pass.
    if (ec != std::errc() || ptr != e) return "not a whole number: " + value_;
    if (x < lo || x > hi) return "out of range: " + value_;
    v = static_cast<I>(x);
    return {};
  }
  std::string Assign(Int16& v) { return AssignInt(v, -32768, 32767); }
  std::string Assign(Int32& v) { return AssignInt(v, INT32_MIN, INT32_MAX); }
  std::string Assign(std::uint8_t& v) { return AssignInt(v, 0, 255); }
  std::string Assign(Text& v) { v = value_; return {}; }
  std::string Assign(Currency& v) {
    try {
      std::size_t n = 0;
      const double d = std::stod(value_, &n);
      if (n != value_.size()) return "not a number: " + value_;
      v = Currency::FromDouble(d);
      return {};
    } catch (...) {
      return "not a number: " + value_;
    }
  }
  // The text picks the type: true or false, then a number if all of it parses, else a string. So
  // "12" is stored as a number and "12abc" as text.
  std::string Assign(Tagged& v) {
    if (value_ == "true") v = true;
    else if (value_ == "false") v = false;
    else {
      try {
        std::size_t n = 0;
        const double d = std::stod(value_, &n);
        if (n == value_.size()) { v = d; return {}; }
      } catch (...) {
      }
      v = value_;
    }
    return {};
  }
};

}  // namespace

namespace {
template <class S>
std::string ToJson(S& s) {
  JsonWriter w;
  // Reflect emits only members, so the outermost braces and their comma state are set up by hand.
  w.o << '{';
  w.first.push_back(true);
  Reflect(w, s);
  w.o << '}';
  return w.o.str();
}
}  // namespace

std::string StateToJson(GameState& s) { return ToJson(s); }
std::string StateToJson(SavedState& s) { return ToJson(s); }

std::string SetStateField(GameState& s, const std::string& path, const std::string& value) {
  Setter st(path, value);
  Reflect(st, s);
  // Still kNoSuchField if no path matched, otherwise the result of the assignment, which is empty
  // on success.
  return st.error;
}

}  // namespace kv
