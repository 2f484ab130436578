/*
 * Turns one note into a finished mono buffer of float samples. render_note seeds a fresh random
 * generator, picks the voice for the instrument and scales the result by velocity. Sustained
 * voices size their buffer as held time plus a release tail, while bell and most drums have fixed
 * lengths. Inside a voice, each sample is worked out from its time t = i / kRate and shaped by an
 * envelope. Snare, clap, hats and shaker are all built on noise_hit. Oscillator and filter state
 * is local to each call, so one note leaves nothing behind for the next.
 */
#include "instruments.h"

#include <cmath>

namespace synth {
namespace {

// A negative length becomes zero and yields an empty buffer, since a negative double must not be
// converted to an unsigned size. Fractions of a sample are cut off.
size_t samples(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate); }

// Gentle saturation that keeps small signals linear.
double soft(double x) { return std::tanh(x); }

// A delay line one period long is filled with noise and read round and round. Each pass averages
// neighbouring samples, so high partials die first and the noise settles into a string tone.
std::vector<float> pluck(const Note& n, Rng& rng) {
  const double tail = 0.35;
  std::vector<float> out(samples(n.held + tail));
  // The line length sets the pitch: at 44.1 kHz, 440 Hz gives 100.2, rounded to 100 samples. The
  // floor of 2 keeps the modulo below valid and the two averaged slots distinct.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / n.hz)));
  std::vector<double> line(period);
  // Excite with noise, low-passed by the brightness.
  double lp = 0.0;
  const double a = std::clamp(0.12 + 0.45 * n.bright, 0.05, 0.9);
  for (double& v : line) {
    lp += a * (rng.noise() - lp);
    v = lp;
  }
  const double t60 = 2.6 * std::pow(220.0 / n.hz, 0.35);
  // Each slot is damped once per period, so after hz * t60 passes rho has multiplied up to 0.001,
  // or -60 dB. At 220 Hz t60 is 2.6 s, which makes 572 passes and a rho of about 0.988.
  const double rho = std::pow(0.001, 1.0 / (n.hz * t60));
  size_t p = 0;
  Svf body;
  body.set(1400.0 + 2600.0 * n.bright, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t q = (p + 1) % period;
    const double y = line[p];
    // y was read before this overwrite; the damped mean stored here is heard one period later.
    line[p] = rho * 0.5 * (line[p] + line[q]);
    p = q;
    const double t = static_cast<double>(i) / kRate;
    double env = t < n.held ? 1.0 : std::max(0.0, 1.0 - (t - n.held) / tail);
    body.tick(y);
    out[i] = static_cast<float>(body.low * env * 1.4);
  }
  return out;
}

std::vector<float> epiano(const Note& n) {
  const double release = 0.3;
  std::vector<float> out(samples(n.held + release));
  const double decay = 1.6 * std::pow(220.0 / n.hz, 0.3);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The modulation depth falls with time, so the attack is bright and the sustain mellow. At
    // full velocity and bright 1 it starts at 1.65 * 1.1 = 1.8 and settles near 0.28.
    const double index = (1.4 * std::exp(-t / 0.35) + 0.25) * (0.6 + 0.5 * n.vel) * n.bright;
    const double w = 2.0 * kPi * n.hz * t;
    double v = std::sin(w + index * std::sin(w));
    v += 0.12 * std::exp(-t / 0.04) * std::sin(14.0 * w);
    double env = std::min(1.0, t / 0.003) * std::exp(-t / decay);
    if (t > n.held) env *= std::max(0.0, 1.0 - (t - n.held) / release);
    out[i] = static_cast<float>(v * env * 0.5);
  }
  return out;
}

std::vector<float> lead(const Note& n) {
  const double release = 0.18;
  std::vector<float> out(samples(n.held + release));
  Osc o1, o2;
  o2.phase = 0.37;
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Vibrato fades in: nothing until 0.2 s, then a linear rise to the full 0.4 % at about 0.53 s,
    // so short notes stay steady.
    const double vib = 1.0 + 0.004 * std::sin(2.0 * kPi * 5.2 * t) * std::min(1.0, std::max(0.0, (t - 0.2) * 3.0));
    const double hz = n.hz * vib;
    const double v = 0.5 * (o1.saw(hz * 1.0035) + o2.saw(hz * 0.9965));
    // The cutoff is refreshed every 16 samples to save work, and i = 0 counts, so the filter is
    // set before its first tick. At 440 Hz and bright 1 it sweeps from 3360 Hz down towards 1160
    // Hz.
    if (i % 16 == 0) f.set(n.hz * (1.5 + 5.0 * n.bright * std::exp(-t / 0.18)) + 500.0, 0.9);
    f.tick(v);
    out[i] = static_cast<float>(f.low * adsr(t, n.held, 0.008, 0.25, 0.65, release) * 0.55);
  }
  return out;
}

std::vector<float> ocarina(const Note& n) {
  const double release = 0.2;
  std::vector<float> out(samples(n.held + release));
  Osc o, s;
  Svf f;
  f.set(2600.0, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double vib = 1.0 + 0.005 * std::sin(2.0 * kPi * 4.8 * t) * std::min(1.0, std::max(0.0, (t - 0.25) * 2.0));
    double v = 0.7 * o.triangle(n.hz * vib) + 0.3 * s.sine(2.0 * n.hz * vib);
    f.tick(v);
    out[i] = static_cast<float>(f.low * adsr(t, n.held, 0.03, 0.2, 0.8, release) * 0.6);
  }
  return out;
}

std::vector<float> bass(const Note& n) {
  const double release = 0.08;
  std::vector<float> out(samples(n.held + release));
  Osc saw, sub;
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = 0.6 * saw.saw(n.hz) + 0.6 * sub.sine(n.hz);
    if (i % 16 == 0) f.set(160.0 + 1600.0 * n.bright * n.vel * std::exp(-t / 0.09), 1.3);
    f.tick(v);
    // Saturation comes before the envelope, so the amount of drive does not drop as the note
    // fades.
    out[i] = static_cast<float>(soft(1.3 * f.low) * adsr(t, n.held, 0.003, 0.2, 0.7, release) * 0.7);
  }
  return out;
}

std::vector<float> round_bass(const Note& n) {
  const double release = 0.12;
  std::vector<float> out(samples(n.held + release));
  Osc o;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The phase is read before the oscillator advances, and both partials use that one value,
    // which keeps the second harmonic locked to the fundamental.
    const double ph0 = o.phase;
    o.advance(n.hz / kRate);
    const double v = std::sin(2.0 * kPi * ph0) + 0.25 * std::sin(4.0 * kPi * ph0) * std::exp(-t / 0.3);
    const double env = std::min(1.0, t / 0.005) * (0.55 + 0.45 * std::exp(-t / 0.35));
    const double rel = t < n.held ? 1.0 : std::max(0.0, 1.0 - (t - n.held) / release);
    out[i] = static_cast<float>(soft(1.2 * v) * env * rel * 0.75);
  }
  return out;
}

std::vector<float> pad(const Note& n, Rng& rng) {
  const double release = 1.4;
  std::vector<float> out(samples(n.held + release));
  Osc o[3];
  // Random start phases keep the three saws from lining up at the attack. These draws come before
  // the one for lfo_rate; swapping them changes the sound a given seed produces.
  for (Osc& x : o) x.phase = rng.uniform();
  const double det[3] = {0.9954, 1.0, 1.0046};
  Svf f;
  const double lfo_rate = rng.uniform(0.15, 0.3);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    for (int k = 0; k < 3; ++k) v += o[k].saw(n.hz * det[k]);
    if (i % 32 == 0) f.set((700.0 + 900.0 * n.bright) * (1.0 + 0.25 * std::sin(2.0 * kPi * lfo_rate * t)), 0.8);
    f.tick(v / 3.0);
    out[i] = static_cast<float>(f.low * adsr(t, n.held, 0.7, 0.6, 0.8, release) * 0.6);
  }
  return out;
}

std::vector<float> mallet(const Note& n, Rng& rng) {
  const double d1 = std::clamp(0.9 * std::sqrt(220.0 / n.hz), 0.15, 1.2);
  // The buffer ends 0.2 s past the held time or after five decay constants, whichever is sooner,
  // plus 0.05 s. At 220 Hz d1 is 0.9, so a 0.5 s note gets 0.75 s.
  std::vector<float> out(samples(std::min(n.held + 0.2, d1 * 5.0) + 0.05));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double w = 2.0 * kPi * n.hz * t;
    double v = std::sin(w) * std::exp(-t / d1) + 0.3 * std::sin(3.93 * w) * std::exp(-t / (d1 * 0.2));
    v += 0.15 * rng.noise() * std::exp(-t / 0.002);
    // Measured from the end of the buffer, because its length can come from either limit above.
    const double end = std::min(1.0, (static_cast<double>(out.size() - i) / kRate) / 0.05);
    out[i] = static_cast<float>(v * std::min(1.0, t / 0.001) * end * 0.6);
  }
  return out;
}

std::vector<float> bell(const Note& n) {
  const double len = 2.2;
  std::vector<float> out(samples(len));
  const double ratio[4] = {1.0, 2.76, 5.40, 8.93};
  const double amp[4] = {1.0, 0.45, 0.22, 0.1};
  const double dec[4] = {1.4, 0.7, 0.35, 0.2};
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    for (int k = 0; k < 4; ++k) {
      // Partials above 16 kHz are dropped to stay below half the sample rate, where they would
      // fold back as false tones. At 2093 Hz the 8.93 partial (18.7 kHz) goes and the 5.40 one
      // (11.3 kHz) stays.
      if (n.hz * ratio[k] > 16000.0) continue;
      v += amp[k] * std::sin(2.0 * kPi * n.hz * ratio[k] * t) * std::exp(-t / dec[k]);
    }
    const double end = std::min(1.0, (len - t) / 0.1);
    out[i] = static_cast<float>(v * std::min(1.0, t / 0.001) * end * 0.4);
  }
  return out;
}

std::vector<float> kick(Rng& rng) {
  std::vector<float> out(samples(0.45));
  double ph = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = 46.0 + 120.0 * std::exp(-t / 0.03);
    // The pitch glides from 166 Hz towards 46 Hz, so phase is summed step by step; multiplying the
    // current hz by t would bend the glide.
    ph += hz / kRate;
    double v = std::sin(2.0 * kPi * ph) * std::exp(-t / 0.22);
    v += 0.25 * rng.noise() * std::exp(-t / 0.0015);
    const double end = std::min(1.0, (0.45 - t) / 0.05);
    out[i] = static_cast<float>(soft(1.6 * v) * end * 0.9);
  }
  return out;
}

// mode 0 takes the high-pass output, 1 the band-pass and any other value the low-pass. decay must
// be above zero, since the first sample already divides by it. The last 10 ms fade out so a cut
// tail does not click.
std::vector<float> noise_hit(Rng& rng, double len, double decay, double cut, double q, int mode, double attack) {
  std::vector<float> out(samples(len));
  Svf f;
  f.set(cut, q);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    f.tick(rng.noise());
    const double v = mode == 0 ? f.high : (mode == 1 ? f.band : f.low);
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    const double end = std::min(1.0, (len - t) / 0.01);
    out[i] = static_cast<float>(v * env * end);
  }
  return out;
}

std::vector<float> snare(Rng& rng) {
  // Body: band-passed noise around 2 kHz; wires: a shorter high band; shell tones.
  std::vector<float> out = noise_hit(rng, 0.3, 0.09, 2000.0, 0.5, 1, 0.001);
  // Must have the same length as the body, because the loop below indexes both with i.
  const std::vector<float> wires = noise_hit(rng, 0.3, 0.05, 6000.0, 0.7, 0, 0.001);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double tone = 0.5 * std::sin(2.0 * kPi * 190.0 * t) + 0.3 * std::sin(2.0 * kPi * 340.0 * t);
    out[i] = static_cast<float>(0.9 * out[i] + 0.25 * wires[i] + tone * std::exp(-t / 0.05) * 0.6);
  }
  return out;
}

std::vector<float> clap(Rng& rng) {
  std::vector<float> body = noise_hit(rng, 0.3, 0.09, 1400.0, 1.2, 1, 0.001);
  // For the first 30 ms the gain is 1.6 in the opening 4 ms of every 10 ms and 0.4 in the rest:
  // 1.6 at t = 0.012, 0.4 at t = 0.017.
  for (size_t i = 0; i < body.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Three quick bursts before the tail.
    const double burst = t < 0.03 ? (std::fmod(t, 0.01) < 0.004 ? 1.6 : 0.4) : 1.0;
    body[i] = static_cast<float>(body[i] * burst * 1.4);
  }
  return body;
}

std::vector<float> rim() {
  std::vector<float> out(samples(0.12));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = 0.6 * std::sin(2.0 * kPi * 1750.0 * t) + 0.5 * std::sin(2.0 * kPi * 820.0 * t);
    // No fades are needed: both sines start at zero, and by 0.12 s the decay is down to about 0.1
    // %.
    out[i] = static_cast<float>(v * std::exp(-t / 0.018) * 0.6);
  }
  return out;
}

}  // namespace

std::vector<float> render_note(const Note& n, uint64_t seed) {
  // The multiplication wraps by design of unsigned arithmetic and spreads nearby seeds far apart;
  // the added 1 turns seed 0 into 1.
  Rng rng(seed * 0x9E3779B97F4A7C15ull + 1);
  std::vector<float> out;
  switch (n.inst) {
    case Inst::Pluck: out = pluck(n, rng); break;
    case Inst::EPiano: out = epiano(n); break;
    case Inst::Lead: out = lead(n); break;
    case Inst::Ocarina: out = ocarina(n); break;
    case Inst::Bass: out = bass(n); break;
    case Inst::RoundBass: out = round_bass(n); break;
    case Inst::Pad: out = pad(n, rng); break;
    case Inst::Mallet: out = mallet(n, rng); break;
    case Inst::Bell: out = bell(n); break;
    case Inst::Kick: out = kick(rng); break;
    case Inst::Snare: out = snare(rng); break;
    case Inst::Hat: out = noise_hit(rng, 0.09, 0.022, 8000.0, 0.7, 0, 0.0005); for (float& v : out) v *= 0.7f; break;
    // The one noise voice whose length follows the held time, with 0.1 s as the minimum.
    case Inst::OpenHat: out = noise_hit(rng, std::max(0.1, n.held), 0.16, 7500.0, 0.7, 0, 0.0005); for (float& v : out) v *= 0.6f; break;
    case Inst::Shaker: out = noise_hit(rng, 0.12, 0.045, 6000.0, 1.0, 1, 0.012); break;
    case Inst::Clap: out = clap(rng); break;
    case Inst::Rim: out = rim(); break;
  }
  // Velocity is applied here for all voices. start, pan, reverb and delay play no part in this
  // rendering and are left to the caller.
  for (float& v : out) v = static_cast<float>(v * n.vel);
  return out;
}

}  // namespace synth
