/*
 * Builds a looping piece of music from scale degrees and renders it to stereo samples. Motifs hold
 * beats and degrees; phrase fits them to a chord per bar, converts them through midi and hands
 * them to play, which appends timed notes to notes_. Calls to mixdown come after the notes are
 * placed, since it renders what notes_ holds at that moment. Both play and make_motif draw from
 * rng_, so adding or reordering calls alters the random values later ones receive.
 */
#include "song.h"

#include <cmath>

namespace synth {
namespace {

// Rounds towards minus infinity, where plain division rounds towards zero. Degree -1 gives octave
// -1 here and index 6 from pos_mod, so midi lands on the top scale note just below the root.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int pos_mod(int a, int b) { return ((a % b) + b) % b; }

}  // namespace

// Needs ceiling above knee, as their difference is a divisor. The tanh curve leaves the knee with
// slope 1, so there is no kink: limit(1.0, 0.5, 0.9) gives about 0.84.
double limit(double x, double knee, double ceiling) {
  const double a = std::fabs(x);
  if (a <= knee) return x;
  const double y = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
  return x < 0 ? -y : y;
}

Song::Song(double bpm, int beats_per_bar, int bars, int root_midi, std::array<int, 7> scale, uint64_t seed)
    : bpm_(bpm), beats_(beats_per_bar), bars_(bars), root_(root_midi), scale_(scale), rng_(seed) {}

int Song::midi(int deg) const { return root_ + 12 * floor_div(deg, 7) + scale_[pos_mod(deg, 7)]; }

// Degrees are not wrapped at the octave: chord(5, 3) gives 5, 7, 9, and midi raises the last two
// by an octave.
std::vector<int> Song::chord(int deg, int tones) const {
  std::vector<int> out;
  for (int i = 0; i < tones; ++i) out.push_back(deg + 2 * i);
  return out;
}

void Song::play(Inst inst, double bar, double beat, double len_beats, double midi_note, double vel,
                double pan, double reverb, double delay, double bright) {
  Note n;
  // A few milliseconds of looseness and a little velocity spread, so repeated
  // patterns do not sound machine-stamped.
  const double jitter = (inst == Inst::Kick) ? 0.0 : rng_.uniform(-0.004, 0.004);
  // Jitter could pull a note at beat 0 below zero, and mixdown casts the start to an unsigned
  // index.
  n.start = std::max(0.0, (bar * beats_ + beat) * seconds_per_beat() + jitter);
  n.held = len_beats * seconds_per_beat();
  n.inst = inst;
  n.hz = midi_hz(midi_note);
  n.vel = std::clamp(vel * rng_.uniform(0.92, 1.05), 0.0, 1.2);
  n.pan = pan;
  n.reverb = reverb;
  n.delay = delay;
  n.bright = bright;
  notes_.push_back(n);
}

Motif Song::make_motif(const Rhythm& rhythm, int start_deg, int lo, int hi) {
  // Repeated entries act as weights: 6 of the 11 move by a single degree.
  static const int steps[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3, 1, -1};
  Motif m;
  int deg = start_deg;
  for (size_t i = 0; i < rhythm.size(); ++i) {
    if (i > 0) deg += steps[rng_.below(static_cast<int>(std::size(steps)))];
    // Overshoot is reflected off the bounds, so with lo 0 a degree of -2 becomes 2. One reflection
    // is enough while start_deg is in range and hi - lo is at least 3.
    if (deg < lo) deg = lo + (lo - deg);
    if (deg > hi) deg = hi - (deg - hi);
    m.push_back({rhythm[i].first, rhythm[i].second, deg});
  }
  return m;
}

bool Song::strong(double beat_in_bar) const {
  if (std::fabs(beat_in_bar - std::round(beat_in_bar)) > 1e-6) return false;
  const int b = static_cast<int>(std::round(beat_in_bar));
  return beats_ == 3 ? b == 0 : (b % 2 == 0);
}

int Song::snap(int deg, int chord_root) const {
  // Nearest candidates come first, and down wins a tie: over chord root 0, degree 3 becomes 2,
  // while 6 becomes 7.
  for (int d : {0, -1, 1, -2, 2}) {
    const int rel = pos_mod(deg + d - chord_root, 7);
    if (rel == 0 || rel == 2 || rel == 4) return deg + d;
  }
  return deg;
}

void Song::phrase(Inst inst, int start_bar, const std::array<int, 8>& chords, const Motif& a,
                  const Motif& b, int shift, int octave, double vel, double pan, double reverb,
                  double delay, double bright) {
  for (int block = 0; block < 4; ++block) {
    const Motif& m = block == 3 ? b : a;
    const int sh = block == 1 ? shift : 0;
    for (size_t i = 0; i < m.size(); ++i) {
      const MelodyNote& n = m[i];
      const int bar_in_block = static_cast<int>(n.beat / beats_);
      const double beat_in_bar = n.beat - bar_in_block * beats_;
      // Motif beats must stay below 2 * beats_, or this index runs into the next block and, in
      // block 3, past the array.
      const int chord_root = chords[static_cast<size_t>(block * 2 + bar_in_block)];
      int deg = n.deg + sh;
      double len = n.len;
      const bool last = block == 3 && i + 1 == m.size();
      if (strong(beat_in_bar) || last) deg = snap(deg, chord_root);
      // Stretches the final note to the end of the block: in 4/4, a start at beat 6 gives 2 beats,
      // played as 1.9.
      if (last) len = 2.0 * beats_ - n.beat;
      const double accent = strong(beat_in_bar) ? 1.0 : 0.85;
      play(inst, start_bar + block * 2 + bar_in_block, beat_in_bar, len * 0.95,
           midi(deg) + 12 * octave, vel * accent, pan, reverb, delay, bright);
    }
  }
}

std::vector<float> Song::mixdown(double reverb_room, double reverb_damp, double reverb_wet,
                                 double delay_beats, double delay_feedback, double target_rms_db) const {
  // Must come out above zero, because positions are wrapped with % n.
  const size_t n = static_cast<size_t>(std::llround(length_seconds() * kRate));
  std::vector<float> dry_l(n, 0.0f), dry_r(n, 0.0f), rev_send(n, 0.0f), dly_send(n, 0.0f);
  for (size_t i = 0; i < notes_.size(); ++i) {
    const Note& note = notes_[i];
    const std::vector<float> buf = render_note(note, i + 1);
    const size_t start = static_cast<size_t>(std::llround(note.start * kRate));
    // Equal-power pan: centre gives both sides about 0.707, and -1 gives left only. The effect
    // sends below ignore pan.
    const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    const float gl = static_cast<float>(std::cos(angle)), gr = static_cast<float>(std::sin(angle));
    for (size_t j = 0; j < buf.size(); ++j) {
      const size_t k = (start + j) % n;  // tails wrap round to the start of the loop
      dry_l[k] += buf[j] * gl;
      dry_r[k] += buf[j] * gr;
      rev_send[k] += static_cast<float>(buf[j] * note.reverb);
      dly_send[k] += static_cast<float>(buf[j] * note.delay);
    }
  }

  // Effects and the DC filter run over the loop twice; the second pass is kept,
  // so the state at its start is what the end of the loop leaves behind.
  Reverb reverb(reverb_room, reverb_damp);
  PingPong delay(std::max(0.01, delay_beats * seconds_per_beat()), delay_feedback);
  std::vector<float> out(2 * n);
  const double hp = std::exp(-2.0 * kPi * 22.0 / kRate);
  double px[2] = {0, 0}, py[2] = {0, 0};
  for (size_t k = 0; k < 2 * n; ++k) {
    const size_t i = k % n;
    float dl = 0, dr = 0, rl = 0, rr = 0;
    delay.process(dly_send[i], dl, dr);
    // The delay runs first so that part of its echoes can feed the reverb.
    reverb.process(rev_send[i] + 0.25f * (dl + dr), rl, rr);
    const double mix[2] = {dry_l[i] + 0.6 * dl + reverb_wet * rl, dry_r[i] + 0.6 * dr + reverb_wet * rr};
    for (int c = 0; c < 2; ++c) {
      py[c] = hp * (py[c] + mix[c] - px[c]);
      px[c] = mix[c];
    }
    if (k >= n) {
      out[2 * i] = static_cast<float>(py[0]);
      out[2 * i + 1] = static_cast<float>(py[1]);
    }
  }
  out.resize(2 * n);

  // Bring the loop to the target loudness, then keep peaks under -1 dBFS.
  double sum = 0.0;
  for (float v : out) sum += static_cast<double>(v) * v;
  const double rms = std::sqrt(sum / static_cast<double>(out.size()));
  // The floor avoids dividing by zero on a silent loop. Limiting follows the gain, so a loop with
  // peaks above the knee ends slightly under the target.
  const double gain = db_gain(target_rms_db) / std::max(rms, 1e-9);
  const double ceiling = db_gain(-1.2), knee = db_gain(-4.5);
  for (float& v : out) v = static_cast<float>(limit(v * gain, knee, ceiling));
  return out;
}

}  // namespace synth
