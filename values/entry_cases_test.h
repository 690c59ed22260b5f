#pragma once

#include <string>
#include <vector>

#include "values/units.h"

namespace ixen {

// An entry as typed at a prompt asking for `quantity` (of `kind`, at an AC conversion): read
// as the bits of `withExponent`, or refused with the page's `message`.
struct EntryCase {
  std::string entry;
  Quantity quantity;
  WaveKind kind;
  std::string withExponent;
  std::string message;
};

// µ and Ω in UTF-8, and look-alikes of M and K.
inline const std::string kMicroSign = "\xC2\xB5";
inline const std::string kGreekOmega = "\xCE\xA9";
inline const std::string kCyrillicEm = "\xD0\x9C";
inline const std::string kKelvinSign = "\xE2\x84\xAA";

inline std::string Again(const std::string& message) {
  return message + " Please type it again.";
}

// The words after a number that carry a scale or a unit, or may: read, refused, never dropped.
inline std::vector<EntryCase> EntryCases() {
  using enum Quantity;
  constexpr WaveKind kAny = WaveKind::Any;
  const std::string kDigits62 = std::string(61, '0') + "1";
  return {
      // Read as electronics people write them.
      {"5 mVpp", Voltage, WaveKind::PeakToPeak, "5E-3", ""},
      {"4.7 Meg", Resistance, kAny, "4.7E6", ""},
      {"1 MEG", Resistance, kAny, "1E6", ""},
      {"4.7meg", Resistance, kAny, "4.7E6", ""},
      {"0.01 mfd", Capacitance, kAny, "0.01E-6", ""},
      {"0.01 MFD", Capacitance, kAny, "0.01E-6", ""},
      {"5 v", Voltage, kAny, "5", ""},
      {"12v", Voltage, kAny, "12", ""},
      {"2 a", Current, kAny, "2", ""},
      {"3 w", Power, kAny, "3", ""},
      {"1 h", Inductance, kAny, "1", ""},
      {"1 f", Capacitance, kAny, "1E-15", ""},
      {"3 m", Current, kAny, "3E-3", ""},
      {"4.7 k" + kGreekOmega + "s", Resistance, kAny, "4.7E3", ""},
      {"4.7 k\xEAs", Resistance, kAny, "4.7E3", ""},
      {"4.7 kohm,", Resistance, kAny, "4.7E3", ""},
      {"2 mA.", Current, kAny, "2E-3", ""},
      {"12 V;", Voltage, kAny, "12", ""},
      {"12 Vs", Voltage, kAny, "12", ""},
      {"12 mVdc", Voltage, kAny, "12E-3", ""},
      {"2 mVrms", Voltage, kAny, "2E-3", ""},
      {"5 Vp-p", Voltage, kAny, "5", ""},
      {"5 Vpk", Voltage, kAny, "5", ""},
      {"5 Vac", Voltage, kAny, "5", ""},
      {"2 mApp", Current, kAny, "2E-3", ""},
      {"2 ARMS", Current, kAny, "2", ""},
      {"2 mAdc", Current, kAny, "2E-3", ""},
      {"5 Vpp", Voltage, WaveKind::PeakToPeak, "5", ""},
      {"5 V p-p", Voltage, WaveKind::PeakToPeak, "5", ""},
      {"5 Vac", Voltage, WaveKind::Rms, "5", ""},
      {"5 vrms", Voltage, WaveKind::Rms, "5", ""},
      {"5 Vpk", Voltage, WaveKind::Peak, "5", ""},
      // Still discarded: words that cannot carry a scale or a unit.
      {"12 apples", Voltage, kAny, "12", ""},
      {"12 please", Voltage, kAny, "12", ""},
      {"12 x", Voltage, kAny, "12", ""},
      {"12 volts please", Voltage, kAny, "12", ""},
      // A kind that contradicts an AC conversion's prompt.
      {"2 mVrms", Voltage, WaveKind::PeakToPeak, "",
       Again("2 mVrms is rms volts, not peak-to-peak volts.")},
      {"5 Vpk", Voltage, WaveKind::Rms, "", Again("5 Vpk is peak volts, not rms volts.")},
      {"1 Vdc", Voltage, WaveKind::Peak, "", Again("1 Vdc is DC volts, not peak volts.")},
      {"5 V rms", Voltage, WaveKind::Peak, "", Again("5 V rms is rms volts, not peak volts.")},
      {"5 volts peak", Voltage, WaveKind::Rms, "",
       Again("5 volts peak is peak volts, not rms volts.")},
      {"5 V Peak-to-Peak", Voltage, WaveKind::PeakToPeak, "5", ""},
      // Words that look like a prefix or a unit but are none.
      {"10 UH", Inductance, kAny, "", Again("'UH' is not a unit: write 10u or 10 uH.")},
      {"100 NF", Capacitance, kAny, "", Again("'NF' is not a unit: write 100n or 100 nF.")},
      {"22 PF", Capacitance, kAny, "", Again("'PF' is not a unit: write 22p or 22 pF.")},
      {"10UH", Inductance, kAny, "", Again("'UH' is not a unit: write 10u or 10 uH.")},
      {"5 mVxyz", Voltage, kAny, "", Again("'mVxyz' is not a unit: write 5m or 5 mV.")},
      {"5 mango", Current, kAny, "", Again("'mango' is not a unit: write 5m or 5 mA.")},
      {"12 Volume", Voltage, kAny, "", Again("'Volume' is not a unit: write 12 or 12 V.")},
      {"1 kVA", Power, kAny, "", Again("'kVA' is not a unit: write 1k or 1 kW.")},
      {"1kVA", Power, kAny, "", Again("'kVA' is not a unit: write 1k or 1 kW.")},
      {"4.7 kR", Resistance, kAny, "", Again("'kR' is not a unit: write 4.7k or 4.7 kohm.")},
      {"4.7 kilo-ohm", Resistance, kAny, "",
       Again("'kilo-ohm' is not a unit: write 4.7k or 4.7 kohm.")},
      {"12 voltage", Voltage, kAny, "", Again("'voltage' is not a unit: write 12 or 12 V.")},
      {"1 MEGV", Voltage, kAny, "", Again("'MEGV' is not a unit: write 1M or 1 MV.")},
      {"1 Mfds", Capacitance, kAny, "", Again("'Mfds' is not a unit: write 1u or 1 uF.")},
      {"4.7 k Volume", Voltage, kAny, "", Again("'Volume' is not a unit: write 4.7k or 4.7 kV.")},
      {"4.7 " + kCyrillicEm, Resistance, kAny, "",
       Again("'" + kCyrillicEm + "' is not a unit: write 4.7 or 4.7 ohm.")},
      {"4.7 " + kKelvinSign, Resistance, kAny, "",
       Again("'" + kKelvinSign + "' is not a unit: write 4.7 or 4.7 ohm.")},
      {"4.7 e3", Resistance, kAny, "", Again("'e3' is not a unit: write 4.7e3.")},
      {"4k7 e3", Resistance, kAny, "", Again("'e3' is not a unit: write 4k7 or 4k7 ohm.")},
      // A look-alike joined to the number makes it no number.
      {"4.7" + kCyrillicEm, Resistance, kAny, "", Again("Not a number: write 4.7k, 4k7 or 4.7e3.")},
      {"4.7" + kKelvinSign, Resistance, kAny, "", Again("Not a number: write 4.7k, 4k7 or 4.7e3.")},
      // A unit of another quantity; a prefix after the unit or given twice.
      {"5 v", Current, kAny, "", Again("5 v is in volts, not in amps.")},
      {"12 V k", Voltage, kAny, "", Again("Not a number: write 4.7k, 4k7 or 4.7e3.")},
      {"4.7k k", Resistance, kAny, "", Again("Not a number: write 4.7k, 4k7 or 4.7e3.")},
      // The whole word counts, however long, its unit too.
      {"1" + std::string(69, '0'), Voltage, kAny, "1" + std::string(69, '0'), ""},
      {std::string(70, '0') + "1k", Voltage, kAny, "1E3", ""},
      {kDigits62 + kMicroSign + "F", Resistance, kAny, "",
       Again(kDigits62 + kMicroSign + "F is in farads, not in ohms.")},
      {"2R2e3", Resistance, kAny, "", Again("'e3' is not a unit: write 2R2 or 2R2 ohm.")},
      {"4.7kilok", Resistance, kAny, "", Again("'kilok' is not a unit: write 4.7k or 4.7 kohm.")},
  };
}

}  // namespace ixen
