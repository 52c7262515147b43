#include "game/tutorial/help.h"

namespace GameHelp {

Help* Help::instance = nullptr;
bool Help::isShowAlways = false;

void Help::Awake() {}
void Help::Start() {}
void Help::OnDestroy() {}
void Help::Show() {}
void Help::ShowOnMap(int32_t) {}
void Help::Hide() {}
void Help::HideOnSwapBack() {}
void Help::SelfDisactive() {}
void Help::ShowBoosterStep(int32_t) {}
void Help::AttachTo(game::Board&) {}

}  // namespace GameHelp
