/*
 * Feeds seven columns of characters from fixed sentences and scrolls them downward at per-column
 * speeds. Init loads the outline font and its metrics, blanks the grid and resets the read
 * positions. Each Draw first advances every column's fractional offset. A column that passes a
 * whole cell is shifted down one cell and topped with its sentence's next non-space character. The
 * grid is then drawn through the screen-text view.
 */
#include "effects/spiral_text.h"

#include "effects/outline_text.h"
#include "effects/primitives.h"
#include "effects/screen_text.h"
#include "platform/net/net_debug.h"

namespace nt {
namespace {

// Each column reads its own sentence; the array order matches the column order.
constexpr std::array<std::string_view, TSpiralText::Columns> kSentences = {
    "When Ever I Feel Like An Eagle I Just Hit My Self In The Head And Then I Feel Like A Normal "
    "Person Again.",
    "My Thoughts Are Better Than My Mind, But I Dont Mind My Thoughts, So Why Care.",
    "If All Persons On The Left Size Of The World Sneezed At The Same Time The Earth Would Move, "
    "But Even If They Dont The Earth Will Move",
    "You Will Feel A Need To Like This Demo, It's Not Sublimal Advertising, Just A Good Demo",
    "We care for all ants Hit me with a rythmstick I have a herring down my trousers Life moves "
    "in rapid haste We choose to sit still We rule We are Dizuvod Goddam If you find a wallet on "
    "the street keep it the other person apparently did not like i",
    "Beware of the rampaging elephant He will snort you Object might be smaller then they appear "
    "No comments will be used in this subliminal message You cannot stand alone since you always "
    "will be wrapped in plastic Silicon is for loosers real people",
    "dont hesitate to vote for us there are no more comments left in this subliminal message you "
    "can go home now we will win because you will vote for us I had an racoon for pet once it "
    "bit pellan droke in the foot you think we are the best hehe deposit",
};

// Cells per second for each column; column 5 at 5.5 crosses a cell about every 0.18 seconds.
constexpr std::array<float, TSpiralText::Columns> kSpeeds = {4.1f, 3.0f, 2.0f, 1.7f,
                                                             4.0f, 5.5f, 3.0f};

}  // namespace

void TSpiralText::Init(I3dDevice*, I3dContext* context, I3dRender*) {
  Debug().Print("Init SpiralText");
  Sentences = kSentences;
  ListBase = CreateOutlineFont("neuropol.ttf", "Neuropol medium", context, Metrics);
  // Columns start blank, and with CharIndex at 0 the first fetch reads character 0 of each
  // sentence.
  Grid.fill(' ');
  CharIndex.fill(0);
  Speed = kSpeeds;
}

void TSpiralText::Advance(int column) {
  // Copying runs from the bottom up so that each cell is read before it is overwritten; the bottom
  // cell's old character is dropped.
  for (int c = Cells - 1; c > 0; --c) Cell(c, column) = Cell(c - 1, column);
  const std::string_view sentence = Sentences[size_t(column)];
  int32_t& index = CharIndex[size_t(column)];
  do {
    // The index is 1-based and wraps: with a 10-character sentence, index 10 becomes 1, which
    // reads character 0 again.
    index = index >= int32_t(sentence.size()) ? 1 : index + 1;
    Cell(0, column) = sentence[size_t(index - 1)];
  } while (Cell(0, column) == ' ');
}

void TSpiralText::Draw(I3dDevice*, I3dContext* context, I3dRender* render, float dt) {
  BeginScreenText(context, ListBase);
  // Columns of one-unit cells, starting above the top edge.
  context->Translate(-9.8f, -11, 0);
  // A cell becomes 0.4 view units high times the aspect ratio, and a two-unit column becomes 0.8
  // units wide.
  context->Scale(0.4f, 0.4f * AspectRatio(context), 0.4f);
  for (int r = 0; r < Columns; ++r) {
    float& offset = Offset[size_t(r)];
    offset += Speed[size_t(r)] * dt;
    // One cell per frame at most, however long the frame was.
    if (offset > 1) {
      offset -= 1;
      // With dt = 0.5 at speed 5.5 the offset gains 2.75 but only one cell moves now; the
      // remaining 1.75 carries over to later frames.
      Advance(r);
    }
    context->PushMatrix(mkModelView);
    context->Translate(0, offset, 0);
    for (int c = 0; c < Cells; ++c) {
      const char ch = Cell(c, r);
      context->PushMatrix(mkModelView);
      // Centres the glyph in a column two units wide.
      context->Translate(1 - Metrics[uint8_t(ch)].CellIncX / 2, 0, 0);
      render->Color4f(1, 1, 1, 0);
      CallOutlineText({&ch, 1});
      context->PopMatrix(mkModelView);
      context->Translate(0, 1, 0);
    }
    context->PopMatrix(mkModelView);
    // The column is popped before stepping two units right, so the vertical cell steps do not
    // build up across columns.
    context->Translate(2, 0, 0);
  }
  EndScreenText(context);
}

}  // namespace nt
