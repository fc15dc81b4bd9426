// Arbitrary lines read back by a text formatter, one text a line, as the XML formatter of the
// settings reads its values: every typed reader converts the texts it is given. The first byte
// chooses where the readings start.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/FormateurTexte.h"

namespace
{
class TLecteurLignes : public TFormateurTexte
{
  VN_CLASSE(TLecteurLignes, TFormateurTexte)
public:
  explicit TLecteurLignes(std::deque<std::string> ALignes) : TFormateurTexte(&TEncoding::UTF8(), nullptr, true), FLignes(std::move(ALignes))
  {}
  std::string LireTexte() override
  {
    if (FLignes.empty())
      return {};
    std::string LLigne = std::move(FLignes.front());
    FLignes.pop_front();
    return LLigne;
  }
  bool Fini() const { return FLignes.empty(); }

private:
  std::deque<std::string> FLignes;
};

void Demarrer()
{
  // Started once, shut down at exit like a program entry.
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  Demarrer();
  if (ATaille == 0)
    return 0;
  std::deque<std::string> LLignes;
  std::string LCourante;
  for (size_t i = 1; i < ATaille; ++i) {
    if (AData[i] == '\n') {
      LLignes.push_back(std::move(LCourante));
      LCourante.clear();
    } else
      LCourante += static_cast<char>(AData[i]);
  }
  LLignes.push_back(LCourante);
  TLecteurLignes F(std::move(LLignes));
  const int LDepart = AData[0] % 16;
  uint8_t LTampon[8];
  for (int i = LDepart; !F.Fini() && i < LDepart + 64; ++i) {
    try {
      switch (i % 16) {
        case 0: (void)F.LireBooleen(); break;
        case 1: F.LireShortInt(); break;
        case 2: F.LireSmallInt(); break;
        case 3: F.LireInteger(); break;
        case 4: F.LireInt64(); break;
        case 5: F.LireByte(); break;
        case 6: F.LireCardinal(); break;
        case 7: F.LireUInt64(); break;
        case 8: F.LireDouble(); break;
        case 9: F.LireDateTime(i % 2 == 0); break;
        case 10: F.LireDateTime(i % 2 != 0); break;
        case 11: F.LireChar(); break;
        case 12: F.LireGuid(); break;
        case 13: F.LireBytes(); break;
        case 14: F.LireTampon(LTampon, sizeof LTampon); break;
        case 15: F.LireObjetInterface(FormatSerialisation<TFSTout>()); break;
      }
    } catch (const Exception&) {
      // Conversion errors are the expected outcome of bad texts.
    }
  }
  return 0;
}
