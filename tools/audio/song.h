// A song under construction: tempo, key and the notes placed in it, with the
// helpers the arrangements use (scale degrees, chords, generated melodies) and
// the mixdown to a seamless stereo loop.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "dsp.h"
#include "instruments.h"

namespace synth {

// One note of a melody: beat within a two-bar block, length in beats, scale degree.
struct MelodyNote {
  double beat;
  double len;
  int deg;
};
using Rhythm = std::vector<std::pair<double, double>>;  // (beat, length) in a two-bar block
using Motif = std::vector<MelodyNote>;

class Song {
 public:
  Song(double bpm, int beats_per_bar, int bars, int root_midi, std::array<int, 7> scale, uint64_t seed);

  double seconds_per_beat() const { return 60.0 / bpm_; }
  double length_seconds() const { return bars_ * beats_ * seconds_per_beat(); }
  int beats_per_bar() const { return beats_; }
  int bars() const { return bars_; }
  Rng& rng() { return rng_; }

  // MIDI note of a scale degree; degree 0 is the root, 7 the root an octave up.
  int midi(int deg) const;
  // Scale degrees of the chord built on `deg`: root, third, fifth (and seventh).
  std::vector<int> chord(int deg, int tones = 3) const;

  // Places a note `bar` bars and `beat` beats from the start.
  void play(Inst inst, double bar, double beat, double len_beats, double midi_note, double vel,
            double pan, double reverb, double delay = 0.0, double bright = 1.0);

  // A random melodic cell on the rhythm, walking by steps inside [lo, hi].
  Motif make_motif(const Rhythm& rhythm, int start_deg, int lo, int hi);
  // Plays an 8-bar phrase: motif a, a shifted, a again, then the cadence b ending
  // on a chord tone; notes on strong beats are pulled to tones of their bar's chord.
  void phrase(Inst inst, int start_bar, const std::array<int, 8>& chords, const Motif& a,
              const Motif& b, int shift, int octave, double vel, double pan, double reverb,
              double delay, double bright = 1.0);

  // Mixes every note into a loop of exactly the song's length whose end runs
  // straight into its start (tails and effects wrap around); interleaved stereo.
  std::vector<float> mixdown(double reverb_room, double reverb_damp, double reverb_wet,
                             double delay_beats, double delay_feedback, double target_rms_db) const;

 private:
  bool strong(double beat_in_bar) const;
  int snap(int deg, int chord_root) const;

  double bpm_;
  int beats_;
  int bars_;
  int root_;
  std::array<int, 7> scale_;
  Rng rng_;
  std::vector<Note> notes_;
};

// Soft limiter: linear below `knee`, approaching `ceiling` smoothly above it.
double limit(double x, double knee, double ceiling);

}  // namespace synth
