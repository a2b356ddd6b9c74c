// The questions and notices of the game, each in its box with its flags and
// the numbered message of the current language, and the sequences made of
// them: the information pages, the one-time hint about the scroll arrows,
// the end of a grid. The chronometer is stopped while a box is open.
#ifndef KUTO_FRONT_QUESTIONS_H
#define KUTO_FRONT_QUESTIONS_H

#include <cstdint>

#include "lib/message.h"

// A numbered message in a Yes/No box, an OK/Cancel box or an OK box; the
// first two answer Yes and OK. They leave the chronometer alone.
bool ouinonmessage(int16_t numero, uint32_t drapeaux, const char* texte1 = nullptr);
bool okannulemessage(int16_t numero, const char* texte1 = nullptr, const char* texte2 = nullptr);
void avismessage(int16_t numero, const char* texte1 = nullptr);

// The pages of information, one after another until one is cancelled.
void sequenceinfo();
// The progress of the grid in play becomes its saved progress and the file
// is written (nothing without a grid number).
void sauvegrillecour();
// Shown once per run, at the first paint where a scroll arrow shows.
void avisdefilement();
// After the last cell: three rising tones, the congratulation, the offer to
// save; the chronometer stays stopped.
void finpartie();
// The question before closing; on No the chronometer runs again.
bool demandequitte();

#endif
