#pragma once
// The fixed screen names. Dress-up screens tell their variant from their own name.

#include <string>

namespace modique::scenes {

// Boot screens (the consent screen is first in the build order, the splash follows it).
inline constexpr const char* Consent = "Consent";
inline constexpr const char* Splash = "Splash";

inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* MainSelection = "MainSelection";
inline constexpr const char* EventSelection = "EventSelection";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Loading2 = "Loading2";
inline constexpr const char* MakeupOrDressupSelection = "MakeupOrDressupSelection";
inline constexpr const char* MakeupOrDressupSelectionSimple = "MakeupOrDressupSelectionSimple";
inline constexpr const char* SelectionFreeMode = "SelectionFreeMode";
inline constexpr const char* SelectionMultiEvents = "SelectionMultiEvents";
inline constexpr const char* InternationalCelebrityPaint = "International Celebrity Paint";
inline constexpr const char* InternationalCelebrity = "International Celebrity";
inline constexpr const char* MultiInternationalCelebrity = "Multi-International Celebrity";
inline constexpr const char* MultiInternationalCelebrityEvents =
    "Multi-International Celebrity Events";

// A name containing "Multi" is a competition screen.
inline bool IsCompetition(const std::string& name) {
  return name.find("Multi") != std::string::npos;
}
// All four dress-up screens count as judged fashion events.
inline bool IsFashionEvent(const std::string& name) {
  return name.find("International Celebrity") != std::string::npos;
}

}  // namespace modique::scenes
