#pragma once
// The locale variables a test runs under (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr unsets
// one), the former values put back when it ends.

#include <cstdlib>
#include <optional>
#include <string>

class TEnvironnementLocale
{
public:
  TEnvironnementLocale(const char* ALanguage, const char* ALcAll, const char* ALcMessages, const char* ALang)
  {
    const char* LValeurs[] = {ALanguage, ALcAll, ALcMessages, ALang};
    for (size_t i = 0; i < 4; ++i) {
      const char* LAncienne = std::getenv(Noms[i]);
      FAnciennes[i] = LAncienne ? std::optional<std::string>(LAncienne) : std::nullopt;
      if (LValeurs[i])
        ::setenv(Noms[i], LValeurs[i], 1);
      else
        ::unsetenv(Noms[i]);
    }
  }
  ~TEnvironnementLocale()
  {
    for (size_t i = 0; i < 4; ++i)
      if (FAnciennes[i])
        ::setenv(Noms[i], FAnciennes[i]->c_str(), 1);
      else
        ::unsetenv(Noms[i]);
  }
  TEnvironnementLocale(const TEnvironnementLocale&) = delete;
  TEnvironnementLocale& operator=(const TEnvironnementLocale&) = delete;

private:
  static constexpr const char* Noms[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> FAnciennes[4];
};
