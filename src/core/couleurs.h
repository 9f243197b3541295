// Display colours as the program stores and passes them: `TColor`, a 32-bit signed value written
// $00BBGGRR (red in the lowest byte, blue in the third), the high byte 0 for a plain colour. The
// system colours (the colours of the desktop's theme: button face, window, highlight...) have the high
// byte $FF and their index in the lowest byte; the windows resolve them (a negative value is never a
// plain colour).
//
// Constants only; no state.
#pragma once

#include <cstdint>

namespace nv {

using TColor = int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// No colour: a setting that falls back on another colour.
inline constexpr TColor clNone = 0x1FFFFFFF;

// The system colours: $FF000000 plus the index of the theme's colour.
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor clInfoBk = clSystemColor | 24;

constexpr bool EstCouleurSysteme(TColor AColor) { return AColor < 0; }
// The red, green and blue bytes of a plain colour.
constexpr uint8_t RougeDe(TColor AColor) { return static_cast<uint8_t>(AColor & 0xFF); }
constexpr uint8_t VertDe(TColor AColor) { return static_cast<uint8_t>((AColor >> 8) & 0xFF); }
constexpr uint8_t BleuDe(TColor AColor) { return static_cast<uint8_t>((AColor >> 16) & 0xFF); }
constexpr TColor RGB(uint8_t ARouge, uint8_t AVert, uint8_t ABleu) {
  return static_cast<TColor>(ARouge | (AVert << 8) | (ABleu << 16));
}

}  // namespace nv
