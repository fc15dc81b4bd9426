#include "CommunProduits/Affichage/Liste/I_ExportListe.h"

#include <gtest/gtest.h>

#include <optional>

#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace
{
class TTexteImageEssai : public TObjetInterfacable, public IServiceTexteImageListe
{
  VN_CLASSE(TTexteImageEssai, TObjetInterfacable, IServiceTexteImageListe)
public:
  std::string TexteImage(TGraphic* AImage) override { return AImage ? "Coche verte" : ""; }
};

class TMultiListesEssai : public TObjetInterfacable, public IGestionExportCSVMultiListes
{
  VN_CLASSE(TMultiListesEssai, TObjetInterfacable, IGestionExportCSVMultiListes)
public:
  void TexteExport(std::string& AText, char16_t ADelimiteur) override
  {
    // The delimiter is narrowed to one char, which is enough for ASCII ones such as the tab.
    AText = std::string("a") + static_cast<char>(ADelimiteur) + "b\r\n";
  }
};

TEST(ContratsListe, LeTexteDesImagesVientDuServiceRecense)
{
  EXPECT_EQ(TServiceInscrit<IServiceTexteImageListe>::Courant(), nullptr);
  {
    // The registration lasts as long as this block, after which Courant gives null again.
    TInscriptionService<IServiceTexteImageListe> LInscription(Creer<TTexteImageEssai>());
    IPtr<IServiceTexteImageListe> LService = TServiceInscrit<IServiceTexteImageListe>::Courant();
    ASSERT_TRUE(LService);
    // The address is never dereferenced; the service only compares it with null.
    EXPECT_EQ(LService->TexteImage(reinterpret_cast<TGraphic*>(0x10)), "Coche verte");
  }
  EXPECT_EQ(TServiceInscrit<IServiceTexteImageListe>::Courant(), nullptr);

  IPtr<IGestionExportCSVMultiListes> LMulti(Creer<TMultiListesEssai>());
  std::string LTexte;
  LMulti->TexteExport(LTexte, u'\t');
  EXPECT_EQ(LTexte, "a\tb\r\n");
}
}  // namespace
