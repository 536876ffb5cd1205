// Runs effects over the recording entry-point table and reads what they drew.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "effects/demo_eff.h"
#include "support/gl_recorder.h"
#include "support/temp_files.h"
#include "support/working_directory.h"

namespace nt::test {

// A device, its context and render view over a recorder, inside a scene.
class TEffectBench {
 public:
  TEffectBench();
  ~TEffectBench();

  // Init with what start-up passes: the context and render view only when asked.
  void Init(TDemoEff& effect, bool withContext = false, bool withRender = false);
  // One Draw; the recorder then holds exactly the calls of that Draw.
  void Draw(TDemoEff& effect, float dt);

  TGLRecorder rec;
  TRecordingSetup setup;
};

// A working directory holding what effects open by name: the two fonts (from
// the data build's run folder) and a small "the end" picture. Restores the
// previous directory on destruction.
class TShowDirectory {
 public:
  TShowDirectory();

 private:
  TTempDir dir_;
  TWorkingDirectory inDir_{dir_.Path()};
};

// The first `count` values of the run-time library's generator from state
// `seed`: s := s * 134775813 + 1 (mod 2^32), each value s / 2^32.
std::vector<double> GeneratorValues(uint32_t seed, int count);

// Expects `actual` to be `expected` to float precision (relative to values above 1).
void ExpectClose(double actual, double expected, const std::string& what);

// A field of a record against its expected value, written out by hand.
struct TField {
  const char* name;
  double actual, expected;
};
// ExpectClose for each field, named after `record` and the field.
void ExpectFields(const std::string& record, std::initializer_list<TField> fields);

// One glBegin .. glEnd bracket.
struct TPrimitive {
  GLenum mode = 0;
  int vertices = 0;
};
std::vector<TPrimitive> Primitives(const std::vector<TGLCall>& calls);

// One glBegin .. glEnd bracket with its glVertex3f positions and the glColor4f
// colour in force at each.
struct TShape {
  GLenum mode = 0;
  std::vector<std::vector<double>> vertices;
  std::vector<std::vector<double>> colours;
};
std::vector<TShape> Shapes(const std::vector<TGLCall>& calls);
// Number of brackets of one kind with the given vertex count (any count when < 0).
size_t CountPrimitives(const std::vector<TGLCall>& calls, GLenum mode, int vertices = -1);

// Calls of that name whose leading arguments equal args.
size_t CountCalls(const std::vector<TGLCall>& calls, std::string_view name, std::vector<double> args);

// Every glPushMatrix has its glPopMatrix on the same stack and no stack is
// popped below where it started (the matrix mode is followed through glMatrixMode,
// starting at model-view).
bool MatrixStacksBalanced(const std::vector<TGLCall>& calls);

// State when the calls are done, following glEnable/glDisable and glDepthMask
// from "depth test on and writing, blending off".
struct TEndState {
  bool depthTest = true;
  bool depthWrite = true;
  bool blend = false;
};
TEndState EndState(const std::vector<TGLCall>& calls);

}  // namespace nt::test
