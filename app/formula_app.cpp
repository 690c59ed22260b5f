#include "app/formula_app.h"

#include <array>
#include <utility>

#include "app/menu_tree.h"
#include "calculators/calculators.h"
#include "pages/pages.h"
#include "screen/page_frame.h"

namespace ixen {
namespace {

struct Dispatch {
  Command command;
  void (*action)();
};

constexpr std::array<Dispatch, 16> kDispatch = {{
    {cmProgramInfo, ShowProgramInfo},
    {cmAuthorInfo, ShowAuthorInfo},
    {cmOhmsLawHelp, ShowOhmsLawHelp},
    {cmVoltageFromIR, SolveVoltageFromIR},
    {cmCurrentFromVR, SolveCurrentFromVR},
    {cmResistanceFromVI, SolveResistanceFromVI},
    {cmPowerLawHelp, ShowPowerLawHelp},
    {cmWattageFromVI, SolveWattageFromVI},
    {cmVoltageFromPI, SolveVoltageFromPI},
    {cmCurrentFromPV, SolveCurrentFromPV},
    {cmFromPeakToPeak, ConvertFromPeakToPeak},
    {cmFromRms, ConvertFromRms},
    {cmFromPeak, ConvertFromPeak},
    {cmResonanceHelp, ShowResonanceHelp},
    {cmResonanceFromLC, SolveResonance},
    {cmClearOutput, ClearOutput},
}};

}  // namespace

FormulaApp::FormulaApp(Machine& machine) : Application(machine) {
  Open();
}

void FormulaApp::HandleEvent(Event& event) {
  Application::HandleEvent(event);
  if (event.what != evCommand) return;
  for (const Dispatch& row : kDispatch) {
    if (row.command == event.command) {
      row.action();
      event.Clear();
      return;
    }
  }
}

void FormulaApp::InitMenuBar() {
  Rect r = Extent();
  r.by = 1;
  menuBar_ = std::make_unique<MenuBar>(r, BuildMenuTree());
}

void FormulaApp::InitStatusLine() {
  Rect r = Extent();
  r.ay = r.by - 1;
  statusLine_ = std::make_unique<StatusLine>(r, BuildStatusDef());
}

}  // namespace ixen
