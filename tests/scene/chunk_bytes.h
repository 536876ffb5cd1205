// Scene-file bytes spelled out field by field from the file format's tables,
// with nothing taken from the scene writer or the reader's constants:
// little-endian int32s and floats, and chunks whose size is filled in when
// they close.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace nt::test {

class TChunkBytes {
 public:
  TChunkBytes& Int(int32_t v) { return Word(uint32_t(v)); }
  TChunkBytes& Ints(std::initializer_list<int32_t> values) {
    for (const int32_t v : values) Int(v);
    return *this;
  }
  TChunkBytes& Float(float v) { return Word(std::bit_cast<uint32_t>(v)); }
  TChunkBytes& Floats(std::initializer_list<float> values) {
    for (const float v : values) Float(v);
    return *this;
  }
  TChunkBytes& Text(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  // Id, parent id, a reserved word, the name's length and the name.
  TChunkBytes& Prefix(int32_t id, int32_t parentId, std::string_view name) {
    return Ints({id, parentId, 0, int32_t(name.size())}).Text(name);
  }
  // A header as it stands in the file: "PLEK", the kind's four bytes as stored
  // ("HSEM" for a mesh), two zero words and the size, patched by End.
  TChunkBytes& Begin(std::string_view storedKind) {
    open_.push_back(bytes_.size());
    return Text("PLEK").Text(storedKind).Ints({0, 0, 0});
  }
  TChunkBytes& End() {
    const size_t start = open_.back();
    open_.pop_back();
    const uint32_t size = uint32_t(bytes_.size() - start);
    for (int i = 0; i < 4; ++i) bytes_[start + 16 + size_t(i)] = uint8_t(size >> (8 * i));
    return *this;
  }
  // A header whose size is given, with no body behind it yet.
  TChunkBytes& Header(std::string_view storedKind, int32_t size) {
    return Text("PLEK").Text(storedKind).Ints({0, 0, size});
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  TChunkBytes& Word(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
    return *this;
  }

  std::vector<uint8_t> bytes_;
  std::vector<size_t> open_;
};

}  // namespace nt::test
