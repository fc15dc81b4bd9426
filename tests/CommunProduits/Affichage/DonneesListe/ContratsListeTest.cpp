/*
 * Checks two contracts a list relies on. A display table must hand back the very handlers that
 * were set on it, which a listener object shows by recording what each call delivers. A cell, on
 * the other hand, only points to its control, which the second test shows with a counter fired by
 * the control's destruction.
 */
#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"
#include "tests/CommunProduits/Affichage/DonneesListe/InterfaceurListeEssai.h"

namespace
{
// What a list does with the handlers a table keeps.
class TEcouteTable : public TObject
{
  VN_CLASSE(TEcouteTable, TObject)
public:
  void Modification(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre)
  {
    // AHigh is the last valid index, not a count, hence the + 1: with {4, 9, 12} and 1 the range
    // covers 4 and 9. With -1 it is empty, even on an empty span, and assign then clears what an
    // earlier call left.
    Numeros.assign(ANumeros.begin(), ANumeros.begin() + (AHigh + 1));
    Genre = AGenre;
  }
  void Destruction(TObject* ATable) { Table = ATable; }
  std::vector<uint32_t> Numeros;
  uint8_t Genre = 255;
  TObject* Table = nullptr;
};

TEST(ContratsListe, UneTableDAffichageGardeLesGestionnairesDeLaListe)
{
  auto* LObjet = Creer<TInterfaceurListeEssai>();
  IPtr<IInterfaceurListe> LInterfaceur(LObjet);
  EXPECT_TRUE(Supports<IInterfaceurListe>(IPtr<IInterface>(InterfaceDeBase(LObjet))));

  TEcouteTable LEcoute;
  LInterfaceur->SetSurModification(TSurModificationListe(&LEcoute, &TEcouteTable::Modification));
  LInterfaceur->SetSurDestruction(TSurDestructionListe(&LEcoute, &TEcouteTable::Destruction));
  // The handlers come back as given, so that a list can find and remove its own.
  EXPECT_EQ(LInterfaceur->GetSurModification(), TSurModificationListe(&LEcoute, &TEcouteTable::Modification));

  // A deletion passes the numbers up to the high index only.
  const uint32_t LNumeros[] = {4, 9, 12};
  LInterfaceur->GetSurModification()(LNumeros, 1, cmlSuppression);
  EXPECT_EQ(LEcoute.Numeros, (std::vector<uint32_t>{4, 9}));
  EXPECT_EQ(LEcoute.Genre, cmlSuppression);
  LInterfaceur->GetSurModification()({}, -1, cmlVidage);
  EXPECT_TRUE(LEcoute.Numeros.empty());
  // The kind is compared with the bare number 3, so giving cmlVidage another value fails here.
  EXPECT_EQ(LEcoute.Genre, 3);

  LObjet->JouerDestruction();
  EXPECT_EQ(LEcoute.Table, LObjet);
  EXPECT_EQ(LInterfaceur->GetNomClasseTable(), "TInterfaceurListeEssai");
  EXPECT_EQ((TypeSensTri{1, 1}), LInterfaceur->GetSensTri());
  EXPECT_EQ((TypeColonnesTri{-1, -1}), LInterfaceur->GetColonnesTri());
}

TEST(ContratsListe, UneCelluleDesigneSonControleSansLePosseder)
{
  struct TTemoin
  {
    void Detruit(TObject*) { ++Destructions; }
    int Destructions = 0;
  } LTemoin;
  auto* LControle = Creer<TDrawCheckbox>(nullptr, nullptr, nullptr, false, crHandPoint);
  LControle->SetNom("coche");
  LControle->SetChecked(true);
  LControle->SetNotificationDestruction(TNotificationDestructionCmd(&LTemoin, &TTemoin::Detruit));
  {
    TypeInfosCell LCellule;
    LCellule.FDrawCell = dwDrawCtrl;
    LCellule.FSingleElementInfo.FKind = pkDrawCtrl;
    LCellule.FSingleElementInfo.FDrawCtrl = LControle;
    TypeInfosCell LCopie = LCellule;
    ASSERT_EQ(LCopie.FSingleElementInfo.FDrawCtrl, LControle);
    EXPECT_EQ(LCopie.FSingleElementInfo.FDrawCtrl->GetGenre(), gdcCaseACocher);
    EXPECT_TRUE(LCopie.FSingleElementInfo.FDrawCtrl->EstCoche());
  }
  // Both cells, original and copy, are gone at this point; a count still at 0 shows that neither
  // copying nor destroying a cell frees the control.
  EXPECT_EQ(LTemoin.Destructions, 0);
  // Hosts filter their controls by class.
  EXPECT_TRUE(LControle->InheritsFrom(&TDrawControl::ClasseStatique()));
  EXPECT_TRUE(LControle->InheritsFrom(&TDrawCBRB::ClasseStatique()));
  EXPECT_FALSE(TDrawCBRB::ClasseStatique().InheritsFrom(&TDrawCheckbox::ClasseStatique()));
  EXPECT_FALSE(LControle->InheritsFrom(&TDrawRadioButton::ClasseStatique()));
  // No cell owns the control, so the test frees it, and LTemoin must still exist to receive the
  // notification.
  LControle->Free();
  EXPECT_EQ(LTemoin.Destructions, 1);
}

}  // namespace
