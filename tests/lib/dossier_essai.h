// A fresh temporary folder per test (its name holds the process id, so
// trees tested at once never share one), removed with everything in it, and
// whole-file helpers that read and write raw bytes.
#ifndef KUTO_TESTS_LIB_DOSSIER_ESSAI_H
#define KUTO_TESTS_LIB_DOSSIER_ESSAI_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/plateforme.h"

class DossierEssai : public ::testing::Test {
 protected:
  std::filesystem::path dossier;

  void SetUp() override {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier = std::filesystem::temp_directory_path() /
              ("kuto-" + std::string(t->test_suite_name()) + "-" + t->name() + "-" + std::to_string(plat_processus()));
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
  }

  // The path of a name in the folder, with "/" separators.
  std::string chemin(const std::string& nom) const { return (dossier / nom).generic_string(); }

  static void ecris(const std::string& chemin, const std::string& octets) {
    FILE* f = std::fopen(chemin.c_str(), "wb");
    ASSERT_NE(f, nullptr) << chemin;
    std::fwrite(octets.data(), 1, octets.size(), f);
    std::fclose(f);
  }

  static std::string lis(const std::string& chemin) {
    std::string r;
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return "(absent)";
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) r.push_back(static_cast<char>(c));
    std::fclose(f);
    return r;
  }

  static bool present(const std::string& chemin) { return std::filesystem::exists(chemin); }

  // The names in the folder, sorted, joined by ",".
  std::string noms() const {
    std::string r;
    std::vector<std::string> v;
    for (auto& e : std::filesystem::directory_iterator(dossier)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    for (auto& n : v) r += n + ",";
    return r;
  }
};

#endif
