#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quonta {

/// The value of a save key, or an element of one. Copies are deep. After a restart numbers come back as
/// text, so read them with `toInt`.
class SaveValue {
 public:
  /// Never assigned: a key that was only read, or a hole in an array.
  using Absent = std::monostate;

  /// An array, which may mix its elements, or a typed vector. Lists nest two levels deep at most.
  struct List {
    std::vector<SaveValue> elements;
    /// "VI", "VVS" and so on for a typed vector; empty for an array.
    std::string vectorCode;

    bool operator==(const List&) const;
  };

  SaveValue() = default;
  SaveValue(std::nullptr_t) : value_(nullptr) {}
  SaveValue(bool flag) : value_(flag) {}
  SaveValue(int number) : value_(static_cast<double>(number)) {}
  SaveValue(std::int64_t number) : value_(static_cast<double>(number)) {}
  SaveValue(double number) : value_(number) {}
  SaveValue(const char* text) : value_(std::string(text)) {}
  SaveValue(std::string text) : value_(std::move(text)) {}
  SaveValue(List list) : value_(std::move(list)) {}

  /// The value if it is of that kind (`Absent`, `nullptr_t`, `bool`, `double`, `string`, `List`), else null.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&value_);
  }
  template <class T>
  T* as() {
    return std::get_if<T>(&value_);
  }
  /// Null or absent.
  bool isNothing() const { return as<Absent>() || as<std::nullptr_t>(); }

  /// A text is read as a decimal number, the empty one as 0. NaN for whatever is no number.
  double toNumber() const;
  /// The number with its fraction cut; 0 for whatever is no number or does not fit.
  int toInt() const;
  std::int64_t toInt64() const;

  /// An element of a list; absent if there is none.
  const SaveValue& at(std::size_t index) const;
  /// An element to assign. The list grows as needed, and a value that is no list becomes an array.
  SaveValue& slot(std::size_t index);

  /// Strict: a number never equals its text.
  bool operator==(const SaveValue&) const = default;

 private:
  std::variant<Absent, std::nullptr_t, bool, double, std::string, List> value_;
};

/// Save keys and their values.
using SaveData = std::map<std::string, SaveValue>;

}  // namespace quonta
