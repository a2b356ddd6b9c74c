// The nine pictures of the rules pages, drawn with the board model's own
// geometry, described in ImageMagick's drawing language and converted by
// ImageMagick's convert into the bitmaps the game carries: 2364 x 1771
// pixels, 8 bits per pixel with a palette, run-length compressed. No
// figure enters a text's place or a page button once the picture is
// stretched onto the 800 x 600 page.
#ifndef KUTO_TOOLS_REGLES_IMAGESREGLES_H
#define KUTO_TOOLS_REGLES_IMAGESREGLES_H

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t LARGIMAGE = 2364;
constexpr int32_t HAUTIMAGE = 1771;
constexpr int16_t NBPAGES = 9;

// The file name of page n's picture: "regles1.bmp" to "regles9.bmp".
std::string nomimage(int16_t page);

// The description of page n's picture (1 to 9); false, with the faults
// (a figure in a kept-out place, a missing font), when it cannot be made.
bool decritimage(int16_t page, std::string& mvg, std::vector<std::string>& fautes);

// Writes the nine pictures into a folder, converting them all at once;
// false, with the reason, when a description has a fault or convert fails
// or cannot be started.
bool fabriqueimages(const std::string& dossier, std::vector<std::string>& fautes);

#endif
