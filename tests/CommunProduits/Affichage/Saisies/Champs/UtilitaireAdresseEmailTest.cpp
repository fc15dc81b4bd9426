// The colour and hint of e-mail address fields: one address or several, being edited or only
// shown, and what an edit shows for a good address, a bad one and a list with one bad.
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"

#include <gtest/gtest.h>

#include <string>

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Dessin/Polices.h"
#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"

namespace
{
constexpr TColor CouleurDeDepart = RGB(0, 90, 160);
}  // namespace

TEST(UtilitaireAdresseEmail, LaCouleurSuitLaValiditeEtLUsage)
{
  struct TCas
  {
    const char* Adresses;
    bool Plusieurs;
    bool PourEdition;
    bool Correcte;
    TColor Couleur;
  };
  for (const TCas& c : {
         TCas{"cpe@lycee-pasteur.fr", false, true, true, clWindowText},
         TCas{"cpe@lycee-pasteur.fr", false, false, true, CouleurDeDepart},  // only shown: left as it was
         TCas{"cpe@", false, true, false, CouleurAdresseMailIncorrecte},
         TCas{"cpe@", false, false, false, CouleurAdresseMailIncorrecte},
         TCas{"cpe@lycee-pasteur.fr;vie.scolaire@lycee-pasteur.fr", true, true, true, clWindowText},
         TCas{"cpe@lycee-pasteur.fr;vie.scolaire@", true, true, false, CouleurAdresseMailIncorrecte},
         TCas{"cpe@lycee-pasteur.fr;vie.scolaire@", true, false, false, CouleurAdresseMailIncorrecte},
       }) {
    SCOPED_TRACE(std::string(c.Adresses) + (c.PourEdition ? " édition" : " affichage"));
    TFont LPolice;
    LPolice.SetColor(CouleurDeDepart);
    const bool LCorrecte = c.Plusieurs ? TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(c.Adresses, LPolice, c.PourEdition)
                                       : TUtilitaireAdresseEmail::SetFontPourAdresseMail(c.Adresses, LPolice, c.PourEdition);
    EXPECT_EQ(c.Correcte, LCorrecte);
    EXPECT_EQ(c.Couleur, LPolice.GetColor());
  }
  EXPECT_EQ(RGB(220, 0, 30), CouleurAdresseMailIncorrecte);
}

class UtilitaireAdresseEmailEdit : public FicheSaisieEssai
{};

TEST_F(UtilitaireAdresseEmailEdit, LEditMontreLesAdressesEtDitCeQuiNeVaPas)
{
  struct TCas
  {
    const char* Adresses;
    TColor Couleur;
    const char* Hint;  // empty: none shown
  };
  auto* e = Creer<TVnEdit>(FFiche);
  e->SetParent(FFiche);
  e->SetParentShowHint(true);
  for (const TCas& c :
       {TCas{"cpe@", CouleurAdresseMailIncorrecte, "Adresse e-mail est mal formée."},
        TCas{"cpe@lycee-pasteur.fr;vie.scolaire@", CouleurAdresseMailIncorrecte, "Au moins une des adresses e-mail est mal formée."},
        TCas{"cpe@lycee-pasteur.fr;vie.scolaire@lycee-pasteur.fr", clWindowText, ""}, TCas{"cpe@lycee-pasteur.fr", clWindowText, ""}}) {
    SCOPED_TRACE(c.Adresses);
    TUtilitaireAdresseEmail::EditerDesAdresses(c.Adresses, e);
    EXPECT_EQ(c.Adresses, e->GetText());
    EXPECT_EQ(c.Couleur, e->GetFont().GetColor());
    EXPECT_EQ(c.Hint, e->GetHint());
    // A previous bad address's hint does not stay on a good one.
    EXPECT_EQ(std::string(c.Hint) != "", e->GetShowHint());
    EXPECT_FALSE(e->GetParentShowHint());
  }
  TUtilitaireAdresseEmail::EditerDesAdresses("cpe@", nullptr);  // no edit: nothing
}
