// Skin data pushed down a control tree: one event per real change, nil pushed silently, the
// skinnable controls found through containers that are not skinnable, and the skin taken from
// the nearest skinned ancestor when a frame gets its parent.
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Counts the initialisation events of a frame.
struct TCompteur
{
  // The event passes the skin data as its argument, not the frame that fired it, so this list
  // shows both how many events came and for which data.
  std::vector<TObject*> Recus;
  void Recu(TObject* ASkinData) { Recus.push_back(ASkinData); }
};

// Uses the construction hook to count its runs and to keep the skin data visible at that moment,
// so a test can tell whether the data was in place before the hook ran.
class TFrameConstruite : public TVnSkinFrame
{
  VN_CLASSE(TFrameConstruite, TVnSkinFrame)
public:
  using TVnSkinFrame::TVnSkinFrame;
  TVnSkinData* SkinALaConstruction = nullptr;
  int Constructions = 0;

protected:
  void ConstruireFrame() override
  {
    ++Constructions;
    SkinALaConstruction = GetVnSkinData();
  }
};

// A frame shown in the designer.
class TFrameConception : public TVnSkinFrame
{
  VN_CLASSE(TFrameConception, TVnSkinFrame)
public:
  using TVnSkinFrame::TVnSkinFrame;
  void EnConception() { InclureEtat(csDesigning); }
};

class SkinData : public FicheEssai
{
protected:
  TVnSkinFrame* Frame(TWinControl* AParent, TCompteur& ACompteur)
  {
    auto* f = Creer<TVnSkinFrame>(FFiche);
    // The handler is attached before SetParent because getting a parent can already bring skin
    // data; attached later, it would miss that first event.
    f->OnPostInitSkinData = TNotifyEvent(&ACompteur, &TCompteur::Recu);
    f->SetParent(AParent);
    return f;
  }
  // Two distinct objects, so that a replaced skin can be told from a repeated one by its address.
  TVnSkinData FSkin1, FSkin2;
};
}  // namespace

TEST_F(SkinData, CreationEtJeuParDefaut)
{
  const TJeuxCouleurs LNeutre = JeuCouleursParDefaut();
  EXPECT_EQ(LNeutre.Nom, NomJeuCouleursNeutre);
  EXPECT_EQ(LNeutre.CouleurClaire, 0xE2E2E2);
  EXPECT_EQ(FSkin1.GetJeuCouleurs(), LNeutre);
  EXPECT_EQ(FSkin1.GetJeuCouleurs2(), LNeutre);
  EXPECT_EQ(FSkin1.GetJeuCouleurs3(), LNeutre);
  EXPECT_EQ(FSkin1.GetAnimation(), atComboPapillon);
  EXPECT_EQ(static_cast<int>(atComboPapillon), 4) << "the one-byte setting starts at 4";
}

TEST_F(SkinData, DiffusionUnEvenementParChangementEtNilSilencieux)
{
  TCompteur LHaut, LBas;
  TVnSkinFrame* a = Frame(FFiche, LHaut);
  auto* LPanneau = Ajouter<TPanel>(a);  // not skinnable: searched through
  TVnSkinFrame* b = Frame(LPanneau, LBas);

  a->SetVnSkinData(&FSkin1);
  a->SetVnSkinData(&FSkin1);
  EXPECT_EQ(LHaut.Recus, std::vector<TObject*>{&FSkin1}) << "the same data twice fires one event";
  EXPECT_EQ(b->GetVnSkinData(), &FSkin1) << "through the panel that is not skinnable";
  EXPECT_EQ(LBas.Recus, std::vector<TObject*>{&FSkin1});

  // A different pointer counts as a change, so b is told again and its list goes from one entry to
  // two.
  a->SetVnSkinData(&FSkin2);
  EXPECT_EQ(b->GetVnSkinData(), &FSkin2);
  EXPECT_EQ(LBas.Recus.size(), 2u);

  // The argument true takes the reset down to the descendants; false, used on b further down,
  // clears that frame alone.
  a->ResetSkinData(true);
  EXPECT_EQ(a->GetVnSkinData(), nullptr);
  EXPECT_EQ(b->GetVnSkinData(), nullptr) << "nil goes down the tree";
  EXPECT_EQ(LHaut.Recus.size(), 2u) << "and fires no event";
  EXPECT_EQ(LBas.Recus.size(), 2u);

  // Skins both frames again, so that the reset of b has something to clear and a has something to
  // keep.
  a->SetVnSkinData(&FSkin1);
  b->ResetSkinData(false);
  EXPECT_FALSE(b->IsInitialized()) << "forgotten for itself alone";
  EXPECT_EQ(a->GetVnSkinData(), &FSkin1);
}

TEST_F(SkinData, UneFrameParenteePrendLeSkinDuPlusProcheAncetre)
{
  TCompteur LHaut, LBas, LSeule;
  TVnSkinFrame* a = Frame(FFiche, LHaut);
  a->SetVnSkinData(&FSkin1);
  auto* LPanneau = Ajouter<TPanel>(a);
  TVnSkinFrame* b = Frame(LPanneau, LBas);
  EXPECT_EQ(b->GetVnSkinData(), &FSkin1) << "taken when it gets its parent";
  EXPECT_EQ(LBas.Recus.size(), 1u);

  // Starts on a non-null value, so that the nullptr checked below proves a failed search writes
  // its output argument.
  TVnSkinData* LTrouve = &FSkin2;
  // a itself holds FSkin1 and the search still fails: it looks at the ancestors of the control it
  // is given, not at the control.
  EXPECT_FALSE(TOutilSkinnable::TrouverSkinData(a, LTrouve)) << "the form is not skinnable";
  EXPECT_EQ(LTrouve, nullptr);

  TVnSkinFrame* c = Frame(FFiche, LSeule);
  EXPECT_FALSE(c->IsInitialized()) << "no skinned ancestor";
  EXPECT_TRUE(LSeule.Recus.empty());
}

TEST_F(SkinData, CreationAvecSkinDataAvantLaConstruction)
{
  auto* f = TVnSkinFrame::CreateAvecSkinData<TFrameConstruite>(FFiche, &FSkin2);
  EXPECT_EQ(f->SkinALaConstruction, &FSkin2);
  EXPECT_EQ(f->Constructions, 1);
  EXPECT_EQ(f->GetName(), "");
  // Going through TControl makes this a run-time lookup, as for code that holds a plain control
  // and must find out whether it is skinnable.
  EXPECT_NE(dynamic_cast<ISkinnable*>(static_cast<TControl*>(f)), nullptr);
  ISkinnable* s = nullptr;
  EXPECT_TRUE(f->GetInterface(ISkinnable::IID, reinterpret_cast<void**>(&s))) << "offered through its interface table";
}

TEST_F(SkinData, EnConceptionToutControleSkinnableEstInitialise)
{
  auto* f = Creer<TFrameConception>(FFiche);
  EXPECT_FALSE(f->IsInitialized());
  f->EnConception();
  EXPECT_TRUE(f->IsInitialized());
  // Being initialised does not imply having a skin: in the designer the pointer can still be null.
  EXPECT_EQ(f->GetVnSkinData(), nullptr);
}
