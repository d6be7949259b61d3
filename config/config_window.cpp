#include "config/config_window.h"

#include "bar/geometry.h"
#include "config/colour_button.h"
#include "platform/gui.h"
#include "settings/settings.h"

namespace {

constexpr int ClientWidth = 465;
constexpr int ClientHeight = 195;
constexpr int DefaultColour = 13487565;

void AddItems(int gadget, std::initializer_list<const char*> items) {
  for (const char* item : items) AddGadgetItem(gadget, item);
}

}  // namespace

// The gadgets in the order of creation, which is also the Tab order:
// "Aktive Programme markieren" comes before "Rahmen zeichnen".
int OpenConfigWindow() {
  if (!OpenWindow(ConfigWindow, 0, 0, ClientWidth, ClientHeight, "Vorlix - Konfiguration",
                  WindowCaption | WindowCentred, NoWindow)) {
    return 0;
  }
  CreateGroupBox(GeneralGroup, 10, 10, 215, 125, "Allgemein");
  CreateCheckBox(TopmostBox, 20, 30, 195, 20, "Immer im Vordergrund");
  CreateCheckBox(AutostartBox, 20, 50, 195, 20, "Autostart");
  CreateCheckBox(AutoHideBox, 20, 70, 195, 20, "Automatisch ausblenden");
  CreateCheckBox(MarkRunningBox, 20, 90, 195, 20, "Aktive Programme markieren");
  CreateCheckBox(BorderBox, 20, 110, 195, 20, "Rahmen zeichnen");
  CreateGroupBox(ViewGroup, 240, 10, 215, 125, "Ansicht");
  CreateLabel(ColourLabel, 250, 33, 80, 20, "Hintergrundfarbe");
  CreateLabel(TransparencyLabel, 250, 58, 80, 20, "Transparenz");
  CreateLabel(PositionLabel, 250, 83, 80, 20, "Fensterposition");
  CreateLabel(IconSizeLabel, 250, 108, 80, 20, "Icongr\xF6" "sse");
  CreateColourButton(ColourButton, 335, 30, 100, 20, DefaultColour);
  CreateTrackBar(TransparencySlider, 335, 52, 100, 25, 1, 255);
  CreateDropDownList(PositionCombo, 335, 80, 100, 20);
  AddItems(PositionCombo, {"Oben", "Unten", "Links", "Rechts", "Frei - vertikal", "Frei - horizontal"});
  CreateDropDownList(IconSizeCombo, 335, 105, 100, 20);
  AddItems(IconSizeCombo, {"32*32", "24*24", "16*16"});
  CreateButton(ApplyButton, 275, 155, 180, 30, "\xDC" "bernehmen");
  CreateButton(SaveButton, 130, 155, 125, 30, "Speichern");
  return 0;
}

void FillConfigGadgets() {
  const Settings& settings = settingsState.settings;
  SetGadgetState(TopmostBox, settings.ImVordergrund);
  SetGadgetState(AutostartBox, settings.Autostart);
  SetGadgetState(AutoHideBox, settings.AutomAusblenden);
  SetGadgetState(MarkRunningBox, settings.AktiveProgrammeMarkieren);
  SetGadgetState(BorderBox, settings.Rahmen);
  SetGadgetState(PositionCombo, settings.FensterPos);
  SetGadgetState(IconSizeCombo, settings.Itemgroesse);
  SetGadgetState(TransparencySlider, settings.Transparenz);
  SetButtonColour(ColourButton, settings.HintergrundFarbe);
}
