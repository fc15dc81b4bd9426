#pragma once
// The dialog "Gestion des profils d'envoi d'e-mails": the named SMTP profiles that a managed
// server offers its users, listed by name, created and renamed in place on the list, deleted,
// and edited with the SMTP settings frame. Nothing reaches the server before "Valider": the
// dialog keeps every change in its display table and the identifiers to delete, and
// GererProfilsMessagerie sends them once the dialog closes validated.
//
//   TFicheGestionProfilsMessagerie::GererProfilsMessagerie(LInfo, LSessions, LAttente, true, LServiceProfils, false);
//
// The server's failures are counted and shown together afterwards; the changes it accepted stay.
// Main thread only; each call to the server blocks until it answers.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Application/I_ServicesMenuConfiguration.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "CommunProduits/Xi/Xi.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFicheGestionProfilsMessagerie;
class TFrameParametresMessagerie;
class TVnButton;
class TVnSkinListe;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Caption, "Gestion des profils d'envoi d'e-mails");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_SelectionnerProfil, "Sélectionner un profil d'envoi d'e-mails dans la liste");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_NouveauProfil, "Nouveau profil d'envoi d'e-mails");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Nom, "Nom");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_NomExistant, "Un profil d'envoi d'e-mails existe déjà avec ce nom");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Echecs_D, "%d échec(s)");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_ServiceAbsent, "Le serveur ne propose pas la gestion des profils d'envoi d'e-mails.");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheGestionProfilsMessagerie_RS_Valider, "Valider");

// The longest profile name typed in the list.
inline constexpr int LongueurMaxNomProfilMessagerie = 100;

// What the dialog did to a profile since it was received.
VN_ENUMERATION(TypeStatutModificationProfil, SMP_NonModifie, SMP_Cree, SMP_Modifie);

struct TypeAffProfilMessagerie
{
  TypeProfilMessagerie Profil;
  TypeStatutModificationProfil Statut = SMP_NonModifie;
};
VN_RECORD(TypeAffProfilMessagerie, VN_CHAMP(Profil), VN_CHAMP(Statut));

// The profiles of the dialog: one unique key on the name, which refuses two profiles of the
// same name (compared as the table compares texts: without case) and orders the list.
class TAffichageProfilMessagerie : public TXi<TypeAffProfilMessagerie>
{
  VN_CLASSE(TAffichageProfilMessagerie, TXi<TypeAffProfilMessagerie>)
public:
  TAffichageProfilMessagerie();
  // The article at a 1-based position of the name order; 0 outside.
  uint32_t NumeroALaPosition(int32_t APosition);
  // The 1-based position of an article in the name order; 0 for none.
  int32_t PositionDuNumero(uint32_t ANumero);

private:
  TIndexComparaison<TypeAffProfilMessagerie>* FIndexNom = nullptr;  // a hook of the table
};

// The one column of the list: the profile's name, edited in place.
class TInfoColProfilMessagerie : public TVnInfoColonneSuppressionDefinirColonnesAEradiquer
{
  VN_CLASSE(TInfoColProfilMessagerie, TVnInfoColonneSuppressionDefinirColonnesAEradiquer)
public:
  TInfoColProfilMessagerie() = default;
  // Adds the column to the dialog's list, ALargeur at 96 DPI.
  void CreateCol(TFicheGestionProfilsMessagerie* AFiche, TAffichageProfilMessagerie* AAffichageProfils, const std::string& ANom,
                 int32_t ALargeur);

  bool EditableAvecProcedureEdition() override { return true; }
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;

private:
  TFicheGestionProfilsMessagerie* FFiche = nullptr;  // weak: the dialog owns the list
  TAffichageProfilMessagerie* FAffichageProfils = nullptr;  // weak: the dialog keeps it
};

class TFicheGestionProfilsMessagerie : public TVnSkinForm
{
  VN_CLASSE(TFicheGestionProfilsMessagerie, TVnSkinForm)
public:
  TFicheGestionProfilsMessagerie(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                                 IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente, bool AAvecAnciennesVersionsTLS);

  // Lists the profiles of AService in the dialog, shows it, and sends the changes when it is
  // validated; nothing without a service. What raises before the dialog closes reaches the caller.
  static void GererProfilsMessagerie(const IPtr<IInformationApplication>& AInformationApplication,
                                     const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp, const IPtr<IAttente>& AAttente,
                                     bool AModifiable, const IPtr<IServiceProfilsMessagerie>& AService, bool AAvecAnciennesVersionsTLS);

  // Received profiles, as the server gave them.
  void ChargerProfils(const TArrayProfilMessagerie& AProfils);
  void SetModifiable(bool AValeur) { FModifiable = AValeur; }
  bool Modifiable() const { return FModifiable; }
  // Sends the deletions, then the additions and changes; the count of failures, their messages
  // in AMessages.
  int32_t EnvoyerModifications(IServiceProfilsMessagerie& AService, std::vector<std::string>& AMessages);

  TAffichageProfilMessagerie* AffichageProfils() const { return FAffichageProfils; }
  TFrameParametresMessagerie* Frame() const { return FFrame; }
  const std::vector<std::string>& IdentifiantsASupprimer() const { return FASupprimer; }
  // The article shown on a data row (from 1); 0 for none.
  uint32_t ArticleDeLigne(int32_t ARang);
  // The article of the one selected row; 0 for none.
  uint32_t ArticleSelectionne();
  // The name typed on a grid row of the list, as the column hands it over (ARow the grid's row).
  void NommerProfil(int32_t ARow);
  void SelectionnerArticle(uint32_t ANumero);

  void VnSkinFormArrondieCreate(TObject* ASender);
  void VnSkinFormArrondieDestroy(TObject* ASender);
  void VnSkinFormArrondieShow(TObject* ASender);
  std::string ListeProfilsSurAccederInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow);
  bool ListeProfilsSurRequeteCreation(TObject* ASender, const TListCoord& ACellule);
  bool ListeProfilsSurRequeteSelection(TObject* ASender, const TListCoord& ACellule);
  void ListeProfilsSurSelection(TObject* ASender);
  void ListeProfilsSurSuppression(TObject* ASender);
  void BtnValiderClick(TObject* ASender);

  TVnSkinPanel* PanelListe = nullptr;
  TVnSkinListe* ListeProfils = nullptr;
  TVnSkinPanel* PanelParametres = nullptr;
  TVnSkinPanel* PanelBoutons = nullptr;
  TVnButton* BtnValider = nullptr;
  TVnButton* BtnAnnuler = nullptr;

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  void AvantAffichage() override;
  void BeforeDestruction() override;

private:
  // The frame's settings into the selected article, when they changed.
  void SauverParametresAffiches();
  void ActualiserNombreLignes();
  static TypeConfigSmtp ConfigSmtpParDefaut();
  int HauteurFrameLaPlusGrande();

  IPtr<IInformationApplication> FInformationApplication;
  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IAttente> FAttente;
  bool FAvecAnciennesVersionsTLS;
  bool FModifiable = false;
  TFrameParametresMessagerie* FFrame = nullptr;  // owned by the form
  IPtr<IInterface> FGardeAffichage;  // keeps FAffichageProfils alive
  TAffichageProfilMessagerie* FAffichageProfils = nullptr;
  // In the order of deletion.
  std::vector<std::string> FASupprimer;
};

// The mail-profile dialog as the Configuration menu reaches it.
class TGestionnaireProfilsMessagerie : public TObjetInterfacable, public IGestionnaireProfilsMessagerie
{
  VN_CLASSE(TGestionnaireProfilsMessagerie, TObjetInterfacable, IGestionnaireProfilsMessagerie)
public:
  TGestionnaireProfilsMessagerie(bool AModifiable, bool AAvecAnciennesVersionsTLS)
      : FModifiable(AModifiable), FAvecAnciennesVersionsTLS(AAvecAnciennesVersionsTLS)
  {}
  void GererProfilsMessagerie(const IPtr<TInterlocuteur>& AInterlocuteur, const IPtr<IInformationApplication>& AInformation,
                              const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente) override;

private:
  bool FModifiable;
  bool FAvecAnciennesVersionsTLS;
};

// Registers the manager above in the extension registry (a module of the programs with windows).
void InscrireGestionnaireProfilsMessagerie();
void RetirerGestionnaireProfilsMessagerie();
