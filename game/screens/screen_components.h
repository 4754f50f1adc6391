#pragma once
// Registers the screens' behaviours that templates name in their
// "components" lists ("NoticeLayer", "LevelScroll", "PageView", "WinLayer", ...).
namespace engine {
class Resources;
}

void registerScreenComponents(engine::Resources& resources);
