// Quandrel's music and sound effects, composed and rendered from code.
//
// Usage: quandrel_synth OUT_DIR
// Writes track1.wav .. track4.wav (44.1 kHz stereo, seamless loops) and the
// effects pop.wav and go.wav (44.1 kHz mono) into OUT_DIR.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dsp.h"
#include "instruments.h"
#include "song.h"

using namespace synth;

namespace {

// Semitones above the tonic for the seven scale degrees, so seven degrees make an octave and the
// code below writes an octave shift as + 7 or - 7.
const std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
// Differs from kMinor in the sixth degree alone, 9 instead of 8.
const std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};

// Two-bar rhythms for the melodies, (beat, length) pairs.
const Rhythm kSkip{{0, 1}, {1, .5}, {1.5, .5}, {2, 1.5}, {3.5, .5}, {4, 1}, {5, 1}, {6, 2}};
// Ends at beat 7.5, which leaves a half-beat breath before the next two bars.
const Rhythm kLilt{{0, .5}, {.5, .5}, {1, 1}, {2, .5}, {2.5, 1.5}, {4, .75}, {4.75, .75}, {5.5, .5}, {6, 1.5}};
const Rhythm kLong{{0, 1.5}, {1.5, .5}, {2, 1}, {3, 1}, {4, .5}, {4.5, .5}, {5, .5}, {5.5, .5}, {6, 2}};
const Rhythm kDrive{{0, .5}, {.5, .5}, {1, .5}, {1.5, .5}, {2, 1}, {3, .5}, {3.5, .5},
                    {4, .5}, {4.5, .5}, {5, 1}, {6, .5}, {6.5, .5}, {7, 1}};
const Rhythm kSparse{{0, 2}, {2, 1}, {3, 1}, {4, 3}, {7, 1}};
// Starts half a beat late and rests again from beat 4 to 4.5, for a laid-back feel.
const Rhythm kLazy{{.5, 1}, {1.5, .5}, {2, 1.5}, {3.5, .5}, {4.5, 1}, {5.5, .5}, {6, 2}};
// The three waltz rhythms span six beats, because two bars of 3/4 hold six beats rather than
// eight.
const Rhythm kWaltzA{{0, 2}, {2, 1}, {3, 1.5}, {4.5, .5}, {5, 1}};
const Rhythm kWaltzB{{0, 1}, {1, 1}, {2, 1}, {3, 3}};
const Rhythm kWaltzC{{0, 1.5}, {1.5, .5}, {2, 1}, {3, 2}, {5, 1}};

using Bars = std::array<int, 8>;

// A snare run over the last two beats of a bar, growing louder.
void fill(Song& s, int bar, double vel) {
  // Eight sixteenths starting two beats before the bar line, beats 2 to 3.75 in 4/4. The level
  // climbs from 0.45 to 0.94 of vel. The bar must have at least two beats, or the run would begin
  // before it.
  const int b = s.beats_per_bar();
  for (int i = 0; i < 8; ++i) s.play(Inst::Snare, bar, b - 2 + i * 0.25, 0.2, 60, vel * (0.45 + 0.07 * i), 0.1, 0.15);
}

// ---------------------------------------------------------------- track 1
// G major, 120 BPM: bright and bouncy; plucked arpeggios, ocarina and bell tune.
std::vector<float> track1() {
  // The 48 bars are the six sections of the form at eight bars each. Adding or removing a section
  // means changing this number too.
  Song s(120, 4, 48, 55, kMajor, 101);
  // One chord per bar, written as a scale degree counted from zero: 0 is the tonic, so A opens
  // with the chords on G, D, E and C.
  const Bars A{0, 4, 5, 3, 0, 4, 3, 4}, B{3, 4, 2, 5, 3, 4, 0, 0}, C{5, 3, 0, 4, 5, 3, 1, 4},
      D{0, 4, 5, 3, 1, 3, 4, 4};
  const std::vector<std::pair<char, Bars>> form{{'A', A}, {'B', B}, {'A', A}, {'C', C}, {'B', B}, {'D', D}};
  // Motifs are made once, outside the section loop, so a section that returns is given the same
  // tune material.
  const Motif ma = s.make_motif(kSkip, 9, 7, 14), mb = s.make_motif(kLong, 11, 7, 14);
  const Motif mc = s.make_motif(kLilt, 11, 8, 15), md = s.make_motif(kSparse, 9, 7, 14);
  // Indexes into the four-entry tones array built for each bar, so values must stay within 0 to 3.
  const int arp[8] = {0, 1, 2, 1, 3, 2, 1, 2};
  for (size_t sec = 0; sec < form.size(); ++sec) {
    const char kind = form[sec].first;
    const Bars& ch = form[sec].second;
    const int bar0 = static_cast<int>(sec) * 8;
    for (int i = 0; i < 8; ++i) {
      const int bar = bar0 + i;
      const int root = ch[static_cast<size_t>(i)];
      // Registers are kept apart by octaves: the arpeggio chord sits at root + 7, the pad at root
      // and the bass at root - 7.
      const std::vector<int> c = s.chord(root + 7);
      const int tones[4] = {c[0], c[1], c[2], c[0] + 7};
      // Plucked arpeggio in eighths.
      for (int k = 0; k < 8; ++k)
        s.play(Inst::Pluck, bar, k * 0.5, 0.45, s.midi(tones[arp[k]]), k % 2 ? 0.38 : 0.5,
               k % 2 ? 0.35 : -0.25, 0.22, 0.12, kind == 'C' ? 0.5 : 0.8);
      // Bass: root, a push on the "and", the octave to finish the bar.
      if (kind != 'C' || i >= 4) {
        // In the bridge (C) the bass rests for four bars and returns at i = 4.
        const double bn = s.midi(root - 7);
        s.play(Inst::Bass, bar, 0, 0.8, bn, 0.8, 0, 0.03, 0, 0.55);
        s.play(Inst::Bass, bar, 1.5, 0.4, bn, 0.6, 0, 0.03, 0, 0.55);
        s.play(Inst::Bass, bar, 2, 0.8, bn, 0.75, 0, 0.03, 0, 0.55);
        s.play(Inst::Bass, bar, 3, 0.45, bn + 12, 0.6, 0, 0.03, 0, 0.55);
        // root - 3 is four degrees above the bass root at root - 7, so the bar closes on its
        // fifth.
        s.play(Inst::Bass, bar, 3.5, 0.4, s.midi(root - 3), 0.55, 0, 0.03, 0, 0.55);
      }
      // Drums.
      const bool full = kind != 'C';
      // The bridge gets its kick back in its last two bars, after the bass has returned, so the
      // arrangement builds up again in steps.
      if (full || i >= 6) {
        s.play(Inst::Kick, bar, 0, 0.3, 40, 0.95, 0, 0);
        s.play(Inst::Kick, bar, 2, 0.3, 40, 0.9, 0, 0);
        if (kind == 'B') s.play(Inst::Kick, bar, 2.5, 0.3, 40, 0.6, 0, 0);
      }
      if (full) {
        s.play(Inst::Snare, bar, 1, 0.3, 60, 0.7, 0.1, 0.18);
        s.play(Inst::Snare, bar, 3, 0.3, 60, 0.7, 0.1, 0.18);
        if (kind == 'B') {
          s.play(Inst::Clap, bar, 1, 0.3, 60, 0.45, -0.15, 0.25);
          s.play(Inst::Clap, bar, 3, 0.3, 60, 0.45, -0.15, 0.25);
        }
      } else {
        s.play(Inst::Rim, bar, 1, 0.1, 60, 0.35, 0.3, 0.2);
        s.play(Inst::Rim, bar, 3, 0.1, 60, 0.35, 0.3, 0.2);
      }
      for (int k = 0; k < 8; ++k) s.play(Inst::Hat, bar, k * 0.5, 0.1, 60, k % 2 ? 0.28 : 0.4, 0.4, 0.05);
      // Lands on the same eighth as the last closed hat of the bar, in every second bar.
      if (full && i % 2 == 1) s.play(Inst::OpenHat, bar, 3.5, 0.45, 60, 0.25, 0.4, 0.1);
      // Pad under the chorus and the bridge.
      if (kind == 'B' || kind == 'C') {
        // Each chord tone is played twice, panned to opposite sides with one copy 0.06 semitone
        // sharp. The slight mismatch makes the pad sound wide.
        for (int t : s.chord(root, 3)) {
          s.play(Inst::Pad, bar, 0, 3.9, s.midi(t), 0.3, -0.5, 0.4, 0, 0.5);
          s.play(Inst::Pad, bar, 0, 3.9, s.midi(t) + 0.06, 0.3, 0.5, 0.4, 0, 0.5);
        }
      }
    }
    if (kind == 'A') s.phrase(Inst::Ocarina, bar0, ch, ma, mb, 2, 0, 0.7, -0.1, 0.3, 0.2);
    if (kind == 'D') s.phrase(Inst::Ocarina, bar0, ch, md, mb, 1, 0, 0.7, -0.1, 0.3, 0.2);
    if (kind == 'B') {
      s.phrase(Inst::Lead, bar0, ch, mc, mb, 1, 0, 0.55, -0.1, 0.25, 0.25, 0.35);
      // Takes the same chords and motifs as the lead above, so the bell doubles the chorus tune at
      // a lower level.
      s.phrase(Inst::Bell, bar0, ch, mc, mb, 1, 1, 0.3, 0.3, 0.35, 0.2);
    }
    if (kind == 'C') s.phrase(Inst::Bell, bar0, ch, md, mb, 2, 0, 0.35, 0.2, 0.45, 0.3);
    // D closes the form, so its fill leads across the loop point back into A. The bridge goes
    // without one.
    if (kind != 'C') fill(s, bar0 + 7, 0.55);
  }
  return s.mixdown(0.82, 0.3, 0.9, 0.75, 0.35, -16.0);
}

// ---------------------------------------------------------------- track 2
// D dorian, 92 BPM, swung: electric piano, round bass, vibraphone tune.
std::vector<float> track2() {
  // 40 bars for five sections of eight; the two must change together.
  Song s(92, 4, 40, 50, kDorian, 202);
  const Bars A{0, 3, 0, 3, 2, 3, 6, 4}, B{2, 6, 3, 0, 2, 6, 4, 4}, C{3, 2, 6, 0, 3, 2, 4, 4};
  // A and M share the same chords, and the letter picks the layers. A is an introduction with no
  // tune or shaker and with the kick held back for four bars; M adds the mallet tune and the
  // shaker.
  const std::vector<std::pair<char, Bars>> form{{'A', A}, {'M', A}, {'B', B}, {'M', A}, {'C', C}};
  const Motif ma = s.make_motif(kLazy, 9, 7, 13), mb = s.make_motif(kLong, 11, 7, 14);
  const Motif mc = s.make_motif(kLilt, 11, 8, 15);
  // An off-beat at 0.5 moves to 0.667, which splits the beat 2 to 1 like a triplet. Every part
  // that plays off-beats by hand adds this value; one that left it out would clash with the rest.
  const double swing = 1.0 / 6.0;  // delay of the off-beat eighth, in beats
  for (size_t sec = 0; sec < form.size(); ++sec) {
    const char kind = form[sec].first;
    const Bars& ch = form[sec].second;
    const int bar0 = static_cast<int>(sec) * 8;
    for (int i = 0; i < 8; ++i) {
      const int bar = bar0 + i;
      const int root = ch[static_cast<size_t>(i)];
      // The modulo keeps the index inside the eight bars, so bar 7 looks at the section's own
      // first chord.
      const int next = ch[static_cast<size_t>((i + 1) % 8)];
      // Electric piano: four-note chords, syncopated comping.
      const std::vector<int> c = s.chord(root + 7, 4);
      // Pairs of beat and length. Each hit ends before the next begins: the first stops at 1.4 and
      // the second starts at 1.667.
      const double hits[4][2] = {{0, 1.4}, {1.5 + swing, 0.4}, {2.5 + swing, 0.9}, {3.5 + swing, 0.3}};
      for (int h = 0; h < 4; ++h) {
        // Section C keeps hits 0 and 2, thinning the chords to make room for the tune, which the
        // electric piano plays there itself.
        if (kind == 'C' && h % 2 == 1) continue;
        // The first chord tone drops 12 semitones to open up the voicing, and tones alternate
        // between left and right.
        for (size_t t = 0; t < c.size(); ++t)
          s.play(Inst::EPiano, bar, hits[h][0], hits[h][1], s.midi(c[t]) - (t == 0 ? 12 : 0),
                 h == 0 ? 0.42 : 0.3, t % 2 ? 0.3 : -0.3, 0.3, 0, 0.8);
      }
      // Round bass: root, fifth, root and a step leading into the next chord.
      const int bd = root - 7;
      s.play(Inst::RoundBass, bar, 0, 1.4, s.midi(bd), 0.85, 0, 0.02);
      s.play(Inst::RoundBass, bar, 1.5 + swing, 0.45, s.midi(bd + 4), 0.6, 0, 0.02);
      s.play(Inst::RoundBass, bar, 2.5 + swing, 0.9, s.midi(bd), 0.7, 0, 0.02);
      // Approaches the next bass note by one scale step, from below if the chord rises and from
      // above otherwise. From root 0 to 3 it plays -5, just under the coming -4; from 3 to 0 it
      // plays -6, just over -7.
      s.play(Inst::RoundBass, bar, 3.5 + swing, 0.3, s.midi(next - 7 + (next > root ? -1 : 1)), 0.55, 0, 0.02);
      // Drums, laid back.
      if (kind != 'A' || i >= 4) {
        s.play(Inst::Kick, bar, 0, 0.3, 40, 0.75, 0, 0);
        s.play(Inst::Kick, bar, 2.5 + swing, 0.3, 40, 0.55, 0, 0);
      }
      const Inst back = (kind == 'B') ? Inst::Snare : Inst::Rim;
      s.play(back, bar, 1, 0.3, 60, back == Inst::Snare ? 0.5 : 0.4, 0.15, 0.25);
      s.play(back, bar, 3, 0.3, 60, back == Inst::Snare ? 0.5 : 0.4, 0.15, 0.25);
      for (int k = 0; k < 8; ++k)
        s.play(Inst::Hat, bar, k * 0.5 + (k % 2 ? swing : 0), 0.1, 60, k % 2 ? 0.2 : 0.3, -0.35, 0.08);
      if (kind != 'A')
        for (int k = 0; k < 4; ++k) s.play(Inst::Shaker, bar, k + 0.5 + swing, 0.1, 60, 0.22, 0.45, 0.1);
      // Soft pad throughout.
      for (int t : s.chord(root, 3)) {
        s.play(Inst::Pad, bar, 0, 3.95, s.midi(t), 0.22, -0.6, 0.5, 0, 0.3);
        s.play(Inst::Pad, bar, 0, 3.95, s.midi(t) + 0.08, 0.22, 0.6, 0.5, 0, 0.3);
      }
    }
    if (kind == 'M') s.phrase(Inst::Mallet, bar0, ch, ma, mb, 2, 0, 0.75, 0.15, 0.35, 0.3);
    if (kind == 'B') s.phrase(Inst::Mallet, bar0, ch, mc, mb, 1, 0, 0.75, 0.15, 0.35, 0.3);
    if (kind == 'C') s.phrase(Inst::EPiano, bar0, ch, ma, mc, -1, 1, 0.5, 0.1, 0.4, 0.35, 0.6);
  }
  return s.mixdown(0.86, 0.45, 1.0, 1.0 + 1.0 / 3.0, 0.3, -17.0);
}

// ---------------------------------------------------------------- track 3
// E minor, 140 BPM: driving race music; saw bass, four on the floor, saw lead.
std::vector<float> track3() {
  // 56 bars for seven sections of eight.
  Song s(140, 4, 56, 52, kMinor, 303);
  const Bars A{0, 0, 5, 5, 2, 2, 6, 6}, B{0, 5, 2, 6, 0, 5, 3, 4}, B2{0, 5, 2, 6, 3, 5, 6, 6},
      C{5, 6, 0, 0, 5, 6, 4, 4};
  // Lower-case b is a second B: it follows B for four bars, ends on other chords, and adds the
  // arpeggio and a second lead.
  const std::vector<std::pair<char, Bars>> form{{'A', A}, {'B', B}, {'b', B2}, {'C', C},
                                                 {'B', B}, {'b', B2}, {'A', A}};
  const Motif ma = s.make_motif(kDrive, 7, 5, 12), mb = s.make_motif(kSkip, 9, 5, 12);
  const Motif mc = s.make_motif(kLong, 11, 7, 14);
  const int arp[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 2, 3};
  for (size_t sec = 0; sec < form.size(); ++sec) {
    const char kind = form[sec].first;
    const Bars& ch = form[sec].second;
    const int bar0 = static_cast<int>(sec) * 8;
    const bool breakdown = kind == 'C';
    for (int i = 0; i < 8; ++i) {
      const int bar = bar0 + i;
      const int root = ch[static_cast<size_t>(i)];
      // Bass: eighths, octave bounce on the off-beats.
      if (!breakdown || i >= 4) {
        // In the breakdown the bass comes back at bar 4 and opens up bar by bar, from brightness
        // 0.5 to 0.8, close to the 0.9 of the next section.
        for (int k = 0; k < 8; ++k)
          s.play(Inst::Bass, bar, k * 0.5, 0.4, s.midi(root - 7) + (k % 2 ? 12 : 0), k % 2 ? 0.6 : 0.85, 0,
                 0.02, 0, breakdown ? 0.5 + 0.1 * (i - 4) : 0.9);
      }
      // Drums.
      if (!breakdown) {
        for (int k = 0; k < 4; ++k) s.play(Inst::Kick, bar, k, 0.3, 40, 1.0, 0, 0);
        s.play(Inst::Clap, bar, 1, 0.3, 60, 0.55, 0.1, 0.2);
        s.play(Inst::Clap, bar, 3, 0.3, 60, 0.55, 0.1, 0.2);
        s.play(Inst::Snare, bar, 1, 0.3, 60, 0.5, 0.1, 0.15);
        s.play(Inst::Snare, bar, 3, 0.3, 60, 0.5, 0.1, 0.15);
        for (int k = 0; k < 4; ++k) s.play(Inst::OpenHat, bar, k + 0.5, 0.3, 60, 0.3, -0.3, 0.05);
      } else if (i >= 6) {
        // The last two bars of the breakdown replace the missing beat with a kick on each eighth,
        // rising from 0.5 to 0.85 within the bar.
        for (int k = 0; k < 8; ++k) s.play(Inst::Kick, bar, k * 0.5, 0.3, 40, 0.5 + 0.05 * k, 0, 0);
      }
      // Sixteenths run through every section, the breakdown included, so the pulse never stops.
      // The accent at k % 4 == 2 falls on the off-beat eighth.
      for (int k = 0; k < 16; ++k)
        s.play(Inst::Hat, bar, k * 0.25, 0.1, 60, k % 4 == 2 ? 0.3 : 0.17, 0.35, 0.03);
      // Sixteenth arpeggio in the opening, the breakdown and the second B.
      if (kind == 'A' || breakdown || kind == 'b') {
        const std::vector<int> c = s.chord(root + 7, 4);
        // Four chord tones plus the octave. arp reaches index 4, so this array needs all five
        // entries.
        const int tones[5] = {c[0], c[1], c[2], c[3], c[0] + 7};
        for (int k = 0; k < 16; ++k)
          s.play(Inst::Pluck, bar, k * 0.25, 0.22, s.midi(tones[arp[k]]), k % 4 == 0 ? 0.42 : 0.3,
                 k % 2 ? 0.45 : -0.45, 0.2, 0.2, 1.0);
      }
      // Pad.
      if (kind != 'A') {
        for (int t : s.chord(root, 3)) {
          // During the breakdown the pad brightens by 0.07 a bar, from 0.4 to 0.89, and so arrives
          // at the fixed 0.9 without a jump.
          s.play(Inst::Pad, bar, 0, 3.95, s.midi(t), breakdown ? 0.38 : 0.25, -0.5, 0.4, 0, breakdown ? 0.4 + 0.07 * i : 0.9);
          s.play(Inst::Pad, bar, 0, 3.95, s.midi(t) + 0.07, breakdown ? 0.38 : 0.25, 0.5, 0.4, 0, breakdown ? 0.4 + 0.07 * i : 0.9);
        }
      }
    }
    if (kind == 'B' || kind == 'b') s.phrase(Inst::Lead, bar0, ch, ma, mb, 2, 0, 0.6, 0, 0.2, 0.3, 0.8);
    // Section b passes both tests, so this quieter, duller copy is laid over the lead from the
    // line above.
    if (kind == 'b') s.phrase(Inst::Lead, bar0, ch, ma, mb, 2, 0, 0.25, 0.0, 0.2, 0.3, 0.3);
    if (breakdown) s.phrase(Inst::Bell, bar0, ch, mc, mb, 1, 0, 0.4, 0.2, 0.45, 0.35);
    fill(s, bar0 + 7, breakdown ? 0.75 : 0.55);
  }
  return s.mixdown(0.78, 0.35, 0.8, 0.75, 0.4, -15.0);
}

// ---------------------------------------------------------------- track 4
// F major in 3/4, 84 BPM: calm and airy; marimba waltz, pad, bell tune.
std::vector<float> track4() {
  // Three beats to the bar, and 48 bars for six sections of eight.
  Song s(84, 3, 48, 53, kMajor, 404);
  const Bars A{0, 3, 0, 4, 5, 3, 1, 4}, B{5, 2, 3, 0, 5, 2, 1, 4}, C{3, 4, 2, 5, 3, 4, 3, 4};
  const std::vector<std::pair<char, Bars>> form{{'A', A}, {'M', A}, {'B', B}, {'M', A}, {'C', C}, {'B', B}};
  const Motif ma = s.make_motif(kWaltzA, 9, 7, 14), mb = s.make_motif(kWaltzB, 11, 7, 14);
  const Motif mc = s.make_motif(kWaltzC, 11, 8, 15);
  for (size_t sec = 0; sec < form.size(); ++sec) {
    const char kind = form[sec].first;
    const Bars& ch = form[sec].second;
    const int bar0 = static_cast<int>(sec) * 8;
    for (int i = 0; i < 8; ++i) {
      const int bar = bar0 + i;
      const int root = ch[static_cast<size_t>(i)];
      const std::vector<int> c = s.chord(root + 7, 3);
      // Marimba: low root, then the chord rising and falling in eighths.
      const int pat[6] = {c[0] - 7, c[1], c[2], c[0] + 7, c[2], c[1]};
      for (int k = 0; k < 6; ++k)
        s.play(Inst::Mallet, bar, k * 0.5, 0.5, s.midi(pat[k]), k == 0 ? 0.55 : 0.4, k % 2 ? 0.3 : -0.3, 0.3);
      s.play(Inst::RoundBass, bar, 0, 2.6, s.midi(root - 7), 0.7, 0, 0.05);
      for (int t : s.chord(root, 3)) {
        // Raised by 12 semitones, which leaves the low range to the marimba root and the round
        // bass. The second copy is 0.07 semitone sharp for width.
        s.play(Inst::Pad, bar, 0, 2.95, s.midi(t) + 12, 0.2, -0.6, 0.6, 0, 0.25);
        s.play(Inst::Pad, bar, 0, 2.95, s.midi(t) + 12.07, 0.2, 0.6, 0.6, 0, 0.25);
      }
      if (kind != 'A')
        for (int k = 0; k < 6; ++k) s.play(Inst::Shaker, bar, k * 0.5, 0.1, 60, k % 2 ? 0.14 : 0.2, 0.4, 0.15);
      // Kick and rim appear in B alone; elsewhere the shaker is the sole percussion, and section A
      // has none.
      if (kind == 'B') {
        s.play(Inst::Kick, bar, 0, 0.3, 40, 0.45, 0, 0);
        s.play(Inst::Rim, bar, 2, 0.1, 60, 0.25, -0.3, 0.3);
      }
    }
    if (kind == 'M') s.phrase(Inst::Bell, bar0, ch, ma, mb, 2, 0, 0.5, 0.1, 0.45, 0.25);
    if (kind == 'B') s.phrase(Inst::Ocarina, bar0, ch, mc, mb, 1, 0, 0.55, -0.1, 0.4, 0.2);
    if (kind == 'C') s.phrase(Inst::Bell, bar0, ch, mc, ma, -1, 0, 0.5, 0.2, 0.5, 0.3);
  }
  return s.mixdown(0.88, 0.25, 1.1, 1.0, 0.3, -18.0);
}

// ---------------------------------------------------------------- effects

// A short bubble pop: a sine that swoops up, with a tiny click.
std::vector<float> pop() {
  // A fixed seed makes the click come out the same on every run.
  Rng rng(7);
  const double len = 0.16;
  std::vector<float> out(static_cast<size_t>(len * kRate));
  double ph = 0.0;
  Svf click;
  click.set(2500.0, 1.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Starts at 330 Hz and reaches about 970 Hz after 30 ms. From then on the last term pulls the
    // pitch down, by just under 100 Hz at the end.
    const double hz = 330.0 + 700.0 * (1.0 - std::exp(-t / 0.012)) - 120.0 * std::max(0.0, t - 0.03) / len;
    ph += hz / kRate;
    double v = std::sin(2.0 * kPi * ph) + 0.2 * std::sin(4.0 * kPi * ph) * std::exp(-t / 0.02);
    v *= std::min(1.0, t / 0.0015) * std::exp(-t / 0.04);
    click.tick(rng.noise());
    v += 0.5 * click.band * std::exp(-t / 0.003);
    // Ramps the last 20 ms to zero, so the sound does not stop with a click.
    const double end = std::min(1.0, (len - t) / 0.02);
    out[i] = static_cast<float>(v * end);
  }
  return out;
}

// The start signal: a quick rising arpeggio into a bright held chord.
std::vector<float> go() {
  const double len = 1.3;
  std::vector<float> dry(static_cast<size_t>(len * kRate), 0.0f);
  // Renders one note and adds it into dry at its start time in seconds. Pan and send levels stay
  // at their defaults, as the mix here is mono with one shared reverb.
  auto add = [&](Inst inst, double start, double held, double midi, double vel, double bright) {
    Note n;
    n.inst = inst;
    n.held = held;
    n.hz = midi_hz(midi);
    n.vel = vel;
    n.bright = bright;
    // The seed comes from pitch and start, so each run repeats exactly: the kick at 0.21 s gets 40
    // * 100 + 210 = 4210.
    const std::vector<float> b = render_note(n, static_cast<uint64_t>(midi * 100 + start * 1000));
    const size_t s0 = static_cast<size_t>(start * kRate);
    // Samples past the end of dry are dropped. This happens in practice, because a bell lasts 2.2
    // s and the buffer 1.3 s; the fade at the end of go hides the cut.
    for (size_t j = 0; j < b.size() && s0 + j < dry.size(); ++j) dry[s0 + j] += b[j];
  };
  const double arp[3] = {72, 76, 79};
  // Bells at 0, 0.07 and 0.14 s, so the chord at 0.21 s lands as the fourth step of the run.
  for (int i = 0; i < 3; ++i) add(Inst::Bell, i * 0.07, 0.1, arp[i] + 12, 0.5, 1.0);
  for (double m : {72.0, 76.0, 79.0, 84.0}) add(Inst::Lead, 0.21, 0.42, m, 0.45, 1.0);
  add(Inst::Bell, 0.21, 0.4, 96, 0.45, 1.0);
  add(Inst::Kick, 0.21, 0.2, 40, 0.5, 1.0);
  Reverb rev(0.7, 0.3);
  std::vector<float> out(dry.size());
  // Samples must go through the reverb in order, since its tail depends on what came before. The
  // two wet channels are added together because the output is mono.
  for (size_t i = 0; i < dry.size(); ++i) {
    float l = 0, r = 0;
    rev.process(dry[i] * 0.5f, l, r);
    const double t = static_cast<double>(i) / kRate;
    const double end = std::min(1.0, (len - t) / 0.3);
    out[i] = static_cast<float>((dry[i] + 0.6 * (l + r)) * end);
  }
  return out;
}

// Scales a sound so that its highest peak sits at `peak_db`.
void normalise(std::vector<float>& v, double peak_db) {
  float peak = 0.0f;
  for (float x : v) peak = std::max(peak, std::fabs(x));
  // The tiny floor avoids dividing by zero when the sound is silent or empty. With a peak of 0.5
  // and -3 dB the gain is 0.708 / 0.5, about 1.42.
  const double g = db_gain(peak_db) / std::max(peak, 1e-9f);
  for (float& x : v) x = static_cast<float>(x * g);
}

// Writes 16-bit PCM. For two channels the samples must be interleaved left, right; the loop below
// writes them in the order given. Returns false if the file cannot be opened or closed properly.
bool write_wav(const std::string& path, const std::vector<float>& samples, int channels) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Integers are written as they lie in memory, so the little-endian layout WAV needs relies on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
  // samples.size() already counts every channel, so two bytes each gives the full data size.
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk header make 36.
  u32(36 + data);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(kRate);
  // Bytes per second, then bytes per frame: 176400 and 4 for stereo at 44.1 kHz.
  u32(static_cast<uint32_t>(kRate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(data);
  Rng dither(99);
  for (float x : samples) {
    const double d = (dither.uniform() - dither.uniform()) / 32768.0;  // TPDF dither
    // The upper limit is one step below 1.0, because 1.0 * 32768 does not fit in int16_t, whose
    // maximum is 32767. Clamping after adding dither covers peaks that the noise pushes over.
    const double v = std::clamp(static_cast<double>(x) + d, -1.0, 32767.0 / 32768.0);
    const int16_t s = static_cast<int16_t>(std::lround(v * 32768.0));
    std::fwrite(&s, 2, 1, f);
  }
  // Closing flushes bytes still buffered, so a failure at this point counts as a failed write.
  return std::fclose(f) == 0;
}

}  // namespace

// Returns 2 for wrong usage, 1 if a file failed and 0 otherwise. OUT_DIR must already exist,
// because fopen does not create directories.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  using Maker = std::vector<float> (*)();
  const Maker tracks[4] = {track1, track2, track3, track4};
  // &= does not short-circuit, so after one failure the remaining files are still attempted. Each
  // track's buffer is freed before the next is rendered.
  for (int i = 0; i < 4; ++i) ok &= write_wav(dir + "/track" + std::to_string(i + 1) + ".wav", tracks[i](), 2);
  std::vector<float> p = pop(), g = go();
  // The effects get their peak level here, before writing; the tracks are written just as mixdown
  // returns them.
  normalise(p, -3.0);
  normalise(g, -2.0);
  ok &= write_wav(dir + "/pop.wav", p, 1);
  ok &= write_wav(dir + "/go.wav", g, 1);
  return ok ? 0 : 1;
}
