/*
 * Tests StrPos, which returns a pointer to the first occurrence of a substring, or null when there
 * is none.
 */
#include "render/str_pos.h"

#include <gtest/gtest.h>

namespace nt {
namespace {

// With the substring present twice, the first one, at offset 20, is returned. A longer substring,
// an empty substring and a null on either side all give null.
TEST(StrPos, FindsTheFirstOccurrenceOrNothing) {
  const char* extensions = "GL_ARB_multitexture GL_EXT_secondary_color GL_EXT_secondary_color";
  const struct {
    const char* str;
    const char* sub;
    int offset;  // -1: nullptr
  } cases[] = {
      {extensions, "GL_EXT_secondary_color", 20},
      {extensions, "GL_ARB_multitexture", 0},
      {extensions, "GL_SGIS_generate_mipmap", -1},
      {"abc", "abcd", -1},
      {"abc", "", -1},
      {nullptr, "abc", -1},
      {"abc", nullptr, -1},
  };
  for (const auto& c : cases) {
    const char* found = StrPos(c.str, c.sub);
    if (c.offset < 0)
      EXPECT_EQ(found, nullptr) << (c.sub ? c.sub : "(null)");
    else
      EXPECT_EQ(found, c.str + c.offset) << c.sub;
  }
}

}  // namespace
}  // namespace nt
