#pragma once

// The product's own web presence: one address for every link that opens the web page,
// and the domain name that the logo spells in three coloured pieces.

namespace fintaro {

inline constexpr const char* kProductWebAddress = "https://fintarocalc.example/";
inline constexpr const char* kProductDomain = "fintarocalc.example";

// The logo's pieces, left to right: black, orange, black. Together they spell kProductDomain.
inline constexpr const char* kLogoPiece1 = "fintaro";
inline constexpr const char* kLogoPiece2 = "calc";
inline constexpr const char* kLogoPiece3 = ".example";

inline constexpr const char* kProductName = "Fintaro Calculator";
// "Version 1.00": the project's version, its minor part in two digits, set by the build.
inline constexpr const char* kProductVersionText = FINTARO_VERSION_TEXT;

}  // namespace fintaro
