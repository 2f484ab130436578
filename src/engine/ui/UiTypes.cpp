/*
 * Fills the caller's NodeRegistry with the UI node classes, pairing each class with the string it
 * is registered under. The registry is the only thing changed, so this has to run before these
 * names are looked up in it.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/HBoxContainer.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "engine/ui/VBoxContainer.h"

namespace engine {

void register_ui_types(NodeRegistry& registry) {
    registry.add<Control>("Control");
    registry.add<Label>("Label");
    registry.add<RichTextLabel>("RichTextLabel");
    registry.add<Button>("Button");
    registry.add<TextureButton>("TextureButton");
    // Slider goes in under two names, so "HSlider" and "Slider" both lead to the same class.
    registry.add<Slider>("HSlider");
    registry.add<Slider>("Slider");
    registry.add<OptionButton>("OptionButton");
    registry.add<ItemList>("ItemList");
    registry.add<GridContainer>("GridContainer");
    registry.add<ScrollContainer>("ScrollContainer");
    registry.add<VBoxContainer>("VBoxContainer");
    registry.add<HBoxContainer>("HBoxContainer");
    registry.add<Panel>("Panel");
    registry.add<TextureRect>("TextureRect");
    registry.add<Chart>("Chart");
    registry.add<LineEdit>("LineEdit");
}

}  // namespace engine
