// The texts of the rules pages: every stored text decodes back to its plain
// source, within the reader's limit, and the body lines come page by page.
#include "front/textepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "front/textepageclair.h"
#include "lib/decodetexte.h"

namespace {

// The stored text gives back the plain one, and neither is empty or beyond
// what the reader holds.
void decodecomme(const char* code, const char* texte) {
  ASSERT_NE(code, nullptr);
  EXPECT_STRNE(code, texte) << "stored plain";
  EXPECT_STREQ(decodetexte(code), texte);
  EXPECT_GT(std::strlen(texte), 0u);
  EXPECT_LE(std::strlen(texte), static_cast<size_t>(LONGMAXDECODE));
}

TEST(TextePage, PartagesDecodes) {
  const std::vector<const char*> clairs = partagesclairs();
  ASSERT_EQ(clairs.size(), static_cast<size_t>(NBTEXTESPARTAGES));
  for (int16_t r = 0; r < NBTEXTESPARTAGES; ++r) {
    SCOPED_TRACE(clairs[r]);
    decodecomme(codepartage(r), clairs[r]);
  }
  EXPECT_EQ(codepartage(-1), nullptr);
  EXPECT_EQ(codepartage(NBTEXTESPARTAGES), nullptr);
}

TEST(TextePage, CorpsDecodesPageParPage) {
  const std::vector<corpsclair> clairs = corpsclairs();
  ASSERT_EQ(static_cast<size_t>(nblignescorps()), clairs.size());
  const lignecorps* l = lignescorps();
  for (size_t i = 0; i < clairs.size(); ++i) {
    SCOPED_TRACE(clairs[i].texte);
    EXPECT_EQ(l[i].page, clairs[i].page);
    EXPECT_EQ(l[i].style, clairs[i].style);
    EXPECT_EQ(l[i].x, clairs[i].x);
    EXPECT_EQ(l[i].y, clairs[i].y);
    decodecomme(l[i].code, clairs[i].texte);
    EXPECT_NE(std::strchr("HBE", l[i].style), nullptr);
    // Pages 2 to 9 in turn, each beginning with its heading.
    if (i == 0 || l[i].page != l[i - 1].page) {
      EXPECT_EQ(l[i].page, i == 0 ? 2 : l[i - 1].page + 1);
      EXPECT_EQ(l[i].style, 'H');
    }
  }
  EXPECT_EQ(l[clairs.size() - 1].page, 9);
}

}  // namespace
