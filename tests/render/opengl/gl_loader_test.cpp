/*
 * Tests the OpenGL loader's three jobs: whole-word matching in an extension string, setting the
 * global extension states from a driver, and binding the entry-point table from three lookup
 * functions. Each test builds a TGLRecorder first, which provides the driver the loader queries.
 * The tests then read the shared globals glExtensionStates and gl. Because those globals outlive
 * any one test, the cases below set or compare them only after making their own recorder.
 */
#include "render/opengl/gl_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>

#include "base/exception.h"
#include "support/gl_recorder.h"

namespace nt {
namespace {

using test::TGLRecorder;

// A name counts only when it is bounded by spaces or by the ends of the string. A match inside a
// longer word is skipped and the search goes on. An empty name, a name containing a space, an
// empty string and a null string all give false.
TEST(HasExtension, FindsWholeWordsOnly) {
  struct TCase {
    const char* ext;
    const char* name;
    bool found;
  };
  const TCase cases[] = {
      {"GL_A GL_B GL_C", "GL_A", true},
      {"GL_A GL_B GL_C", "GL_B", true},
      {"GL_A GL_B GL_C", "GL_C", true},
      {"GL_A", "GL_A", true},
      {"GL_AB GL_A", "GL_A", true},   // the search goes on after the longer word
      {"GL_AB GL_XGL_A", "GL_A", false},
      {"GL_AB", "GL_A", false},
      {"XGL_A", "GL_A", false},
      {"GL_A GL_B", "", false},
      {"GL_A GL_B", "GL_A GL_B", false},
      {"", "GL_A", false},
      {nullptr, "GL_A", false},
  };
  // The message prints "null" for a null extension string, because streaming a null const char* is
  // undefined behaviour.
  for (const TCase& c : cases)
    EXPECT_EQ(HasExtension(c.ext, c.name), c.found) << "'" << (c.ext ? c.ext : "null") << "' / '" << c.name << "'";
}

using TStates = std::array<uint8_t, extCount>;

// Copies the global state array into a std::array, so that EXPECT_EQ compares and prints all
// extCount states at once.
TStates CurrentStates() {
  TStates s;
  std::copy_n(glExtensionStates, extCount, s.begin());
  return s;
}

// Multitexture depends on both the advertised string and its entry points. It differs between
// "bare driver", "advertised without entry points" and "neither". One missing entry point,
// glClientActiveTextureARB, is enough to give 0. The last three columns stay 6 here because the
// window system reports every feature.
TEST(LoadExtensions, SetsStatesFromStringAndEntryPoints) {
  // These are the three multitexture entry points. Leaving all of them out separates the
  // string-only case from the entry-point case.
  const std::set<std::string> noMultitexture = {"glActiveTextureARB", "glClientActiveTextureARB",
                                                "glMultiTexCoord2fARB"};
  struct TCase {
    const char* what;
    std::string ext;
    std::set<std::string> missing;
    TStates expected;  // multitexture, EXT combine, ARB combine, blend, secondary, mipmap, pbuffer, pf query, surface
  };
  const TCase cases[] = {
      {"bare driver", "", {}, {2, 0, 0, 0, 0, 0, 6, 6, 6}},
      {"everything advertised",
       "GL_ARB_multitexture GL_EXT_texture_env_combine GL_ARB_texture_env_combine GL_EXT_secondary_color "
       "GL_SGIS_generate_mipmap",
       {},
       {6, 6, 6, 0, 6, 6, 6, 6, 6}},
      {"multitexture advertised without entry points", "GL_ARB_multitexture", noMultitexture,
       {6, 0, 0, 0, 0, 0, 6, 6, 6}},
      {"multitexture neither", "", noMultitexture, {0, 0, 0, 0, 0, 0, 6, 6, 6}},
      {"client texture missing", "", {"glClientActiveTextureARB"}, {0, 0, 0, 0, 0, 0, 6, 6, 6}},
  };
  for (const TCase& c : cases) {
    // Each case makes its own recorder before setting the extension string and the missing names,
    // and before LoadExtensions reads them.
    TGLRecorder recorder;
    recorder.SetExtensions(c.ext);
    recorder.SetMissingEntryPoints(c.missing);
    LoadExtensions();
    EXPECT_EQ(CurrentStates(), c.expected) << c.what;
  }
}

// The window system answers for its own calls, whatever it names them.
TEST(LoadExtensions, SurfaceStatesComeFromTheSurface) {
  // Each unsupported surface feature zeroes only its own state. The other state stays 6, as the
  // mixed cases show in both directions.
  const struct {
    std::set<TSurfaceFeature> unsupported;
    uint8_t pixelBuffers, pixelFormatQuery;
  } cases[] = {{{}, 6, 6}, {{sfPixelBuffers}, 0, 6}, {{sfPixelFormatQuery}, 6, 0}, {{sfPixelBuffers, sfPixelFormatQuery}, 0, 0}};
  for (const auto& c : cases) {
    TGLRecorder recorder;
    recorder.SetUnsupportedFeatures(c.unsupported);
    LoadExtensions();
    EXPECT_EQ(glExtensionStates[extPixelBuffers], c.pixelBuffers);
    EXPECT_EQ(glExtensionStates[extPixelFormatQuery], c.pixelFormatQuery);
  }
}

// Only the named entry point is stored as null. Its sibling glSecondaryColor3fEXT, from the same
// extension, is still fetched.
TEST(LoadExtensions, StoresFetchedEntryPointsAndNullForMissingOnes) {
  TGLRecorder recorder;
  recorder.SetMissingEntryPoints({"glSecondaryColor3ubEXT"});
  LoadExtensions();
  EXPECT_NE(gl.glActiveTextureARB, nullptr);
  EXPECT_NE(gl.glSecondaryColor3fEXT, nullptr);
  EXPECT_EQ(gl.glSecondaryColor3ubEXT, nullptr);
}

// The states are set by hand after the recorder exists. Nothing advertises the EXT combine
// extension, so its earlier value survives the load. Multitexture is recomputed and drops to 0
// because glActiveTextureARB is missing.
TEST(LoadExtensions, CombineStatesKeepTheirValueWhenNotAdvertised) {
  TGLRecorder recorder;
  glExtensionStates[extEXTTextureEnvCombine] = esUsable | esAdvertised;
  glExtensionStates[extMultitexture] = esUsable | esAdvertised;
  recorder.SetMissingEntryPoints({"glActiveTextureARB"});
  LoadExtensions();
  EXPECT_EQ(glExtensionStates[extEXTTextureEnvCombine], esUsable | esAdvertised);
  EXPECT_EQ(glExtensionStates[extMultitexture], 0) << "multitexture is probed afresh";
}

// The first pass, with the usual window system, counts the surfGetProcAddress calls. The second
// pass must match that count.
TEST(LoadExtensions, WithoutSurfaceExtensionStringSurfaceProbesAreSkipped) {
  TGLRecorder recorder;
  LoadExtensions();
  const size_t fetchesWithSurface = recorder.Count("surfGetProcAddress");

  TGLRecorder bare;
  // With no surfGetExtensionsString entry, the surface-string state and both surface feature
  // states end at 0, even though the string state was set beforehand.
  gl.surfGetExtensionsString = nullptr;
  glExtensionStates[extSurfaceExtensionString] = esUsable | esAdvertised;
  LoadExtensions();
  EXPECT_EQ(glExtensionStates[extSurfaceExtensionString], 0);
  EXPECT_EQ(glExtensionStates[extPixelFormatQuery], 0);
  EXPECT_EQ(glExtensionStates[extPixelBuffers], 0);
  EXPECT_EQ(bare.Count("surfSupports"), 0u) << "the window system is not asked for what it offers";
  EXPECT_EQ(bare.Count("surfGetProcAddress"), fetchesWithSurface) << "the extension entry points are fetched all the same";
}

// Its address is the non-null result every lookup returns for a found name. The tests compare
// table entries against it.
char anySymbol;

// Builds a lookup that returns null only for the one name equal to missing. When asked is given,
// it records every requested name in call order. Tests pass an empty name when nothing should be
// missing.
TSymbolLookup AllBut(std::string missing, std::vector<std::string>* asked = nullptr) {
  return [missing, asked](const char* name) -> void* {
    if (asked) asked->push_back(name);
    return missing == name ? nullptr : &anySymbol;
  };
}

// One exception names every missing entry point across the core, GLU and surface lists, in that
// order and separated by commas. The message switches between "point ... is" and "points ... are"
// with the count.
TEST(BindEntryPoints, NamesEveryMissingEntryPointAndLeavesTheTable) {
  struct TCase {
    std::string missingCore, missingGlu, missingSurface, message;
  };
  const TCase cases[] = {
      {"glScissor", "", "", "OpenGL entry point glScissor is missing"},
      {"glTexCoord1f", "gluLookAt", "surfSwapBuffers", "OpenGL entry points glTexCoord1f, gluLookAt, surfSwapBuffers are missing"},
      {"", "gluBuild2DMipmaps", "", "OpenGL entry point gluBuild2DMipmaps is missing"},
  };
  for (const TCase& c : cases) {
    TGLRecorder restoresTheTable;
    // The recorder's glGetError pointer is saved before the bind. After the throw it shows whether
    // the table was written.
    const auto recordingGetError = gl.glGetError;
    try {
      BindEntryPoints({AllBut(c.missingCore), AllBut(c.missingGlu), AllBut(c.missingSurface)});
      // Reached only when BindEntryPoints returns without throwing.
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(gl.glGetError, recordingGetError) << "a failed bind leaves the table as it was";
  }
}

// Each lookup must be asked for exactly its own list, in declaration order, with no name from the
// other lists.
TEST(BindEntryPoints, FetchesEachListInOrderFromItsOwnLookup) {
  TGLRecorder restoresTheTable;
  std::vector<std::string> core, glu, surface;
  BindEntryPoints({AllBut("", &core), AllBut("", &glu), AllBut("", &surface)});
// NT_NAME turns each entry of the X-macro lists into its name as a string literal. The expected
// vectors therefore follow the list macros themselves.
#define NT_NAME(ret, name, params, args) #name,
  EXPECT_EQ(core, (std::vector<std::string>{NT_GL_CORE(NT_NAME)}));
  EXPECT_EQ(glu, (std::vector<std::string>{NT_GLU(NT_NAME)}));
  EXPECT_EQ(surface, (std::vector<std::string>{NT_GL_SURFACE(NT_NAME)}));
#undef NT_NAME
  // One entry from each of the three lists holds what its own lookup returned.
  EXPECT_EQ(reinterpret_cast<void*>(gl.glScissor), &anySymbol);
  EXPECT_EQ(reinterpret_cast<void*>(gl.gluTessEndPolygon), &anySymbol);
  EXPECT_EQ(reinterpret_cast<void*>(gl.surfSwapBuffers), &anySymbol);
}

}  // namespace
}  // namespace nt
