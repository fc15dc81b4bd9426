#pragma once
// The "Identification des utilisateurs" dialogs: each hosts the identification frame of its
// protocol above a Valider / Annuler bar and takes the frame's design size when shown. The CAS
// dialog talks to the product's frame through IGestionFrameConfigClientCas: it shows a record,
// keeps the frame's display in step with it, refuses to close on what the frame refuses, and
// reads the record back. The SAML and WS-Federation dialogs accept every value: their callers
// load and read their frames.
//
//   auto* LFiche = Creer<TFicheAS_ConfigClientCas>(LForme);
//   LFiche->SetFrame(Creer<TFrameASConfigClientCasBV>(LFiche));
//   LFiche->Charger(LParametres);
//   if (LFiche->ShowModal() == mrOk) LFiche->LireParametres(LParametres);
//
// Main thread only.

#include "AdminServeur/Delegation/FrameAS_ConfigClientCasBV.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"

class TVnButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FichesAS_ConfigClientIdentification_RS_Titre, "Identification des utilisateurs");
VN_RESOURCESTRING(FichesAS_ConfigClientIdentification_RS_Valider, "Valider");
VN_RESOURCESTRING(FichesAS_ConfigClientIdentification_RS_Annuler, "Annuler");

class TFicheAS_ConfigClientIdentification : public TVnSkinForm
{
  VN_CLASSE(TFicheAS_ConfigClientIdentification, TVnSkinForm)
public:
  explicit TFicheAS_ConfigClientIdentification(TComponent* AOwner, int32_t AGenre = 1) : TVnSkinForm(AOwner, AGenre) {}

  // The frame to host (owned by the dialog or its owner).
  virtual void SetFrame(TControl* AFrame) { FFrame = AFrame; }
  TControl* Frame() const { return FFrame; }

  virtual void btnValiderClick(TObject* ASender);

  TVnSkinPanel* PanelBoutons() const { return FPanelBoutons; }
  TVnButton* btnValider() const { return FbtnValider; }
  TVnButton* btnAnnuler() const { return FbtnAnnuler; }

protected:
  void ConstruireFiche() override;
  // The frame above the buttons at its design size.
  void DoShow() override;

private:
  TControl* FFrame = nullptr;  // weak
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FbtnValider = nullptr;
  TVnButton* FbtnAnnuler = nullptr;
};

class TFicheAS_ConfigClientCas : public TFicheAS_ConfigClientIdentification
{
  VN_CLASSE(TFicheAS_ConfigClientCas, TFicheAS_ConfigClientIdentification)
public:
  using TFicheAS_ConfigClientIdentification::TFicheAS_ConfigClientIdentification;
  void BeforeDestruction() override;

  // Keeps the frame's IGestionFrameConfigClientCas, none when it has not.
  void SetFrame(TControl* AFrame) override;
  void Charger(const TypeParametresCas& AParametres);
  // The kept record with the frame's values.
  void LireParametres(TypeParametresCas& AParametres);
  // The frame refuses: its message, and the dialog stays open.
  void btnValiderClick(TObject* ASender) override;
  void SurModificationParametre(TObject* ASender);

  const IPtr<IGestionFrameConfigClientCas>& Gestion() const { return FGestion; }

private:
  IPtr<IGestionFrameConfigClientCas> FGestion;
  TypeParametresCas FParametres;
  bool FTransmettre = false;
};

class TFicheAS_ConfigClientSaml : public TFicheAS_ConfigClientIdentification
{
  VN_CLASSE(TFicheAS_ConfigClientSaml, TFicheAS_ConfigClientIdentification)
public:
  using TFicheAS_ConfigClientIdentification::TFicheAS_ConfigClientIdentification;
};

class TFicheAS_ConfigClientWsFed : public TFicheAS_ConfigClientIdentification
{
  VN_CLASSE(TFicheAS_ConfigClientWsFed, TFicheAS_ConfigClientIdentification)
public:
  using TFicheAS_ConfigClientIdentification::TFicheAS_ConfigClientIdentification;
};
