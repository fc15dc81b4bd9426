#include "AdminServeur/Messagerie/FicheGestionProfilsMessagerie.h"

#include <algorithm>
#include <memory>

#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int LargeurListe = 240;
constexpr int Marge = 8;
constexpr int HauteurBouton = 28;
constexpr int LargeurBouton = 100;
}  // namespace

// ---- The display table ---------------------------------------------------------------------------

TAffichageProfilMessagerie::TAffichageProfilMessagerie() { FIndexNom = CreerIndex(true, {"Profil.Nom"}, ""); }

uint32_t TAffichageProfilMessagerie::NumeroALaPosition(int32_t APosition)
{
  if (APosition <= 0 || APosition > NombreArticles())
    return 0;
  return FIndexNom->NumeroAuRang(APosition);
}

int32_t TAffichageProfilMessagerie::PositionDuNumero(uint32_t ANumero)
{
  return ANumero != 0 && ArticleExiste(ANumero) ? FIndexNom->RangDeNumero(ANumero) : 0;
}

// ---- The column ----------------------------------------------------------------------------------

void TInfoColProfilMessagerie::CreateCol(TFicheGestionProfilsMessagerie* AFiche, TAffichageProfilMessagerie* AAffichageProfils,
                                         const std::string& ANom, int32_t ALargeur)
{
  FFiche = AFiche;
  FAffichageProfils = AAffichageProfils;
  const std::string LTitre = FicheGestionProfilsMessagerie_RS_Nom.Texte();
  CreateTitre(AFiche->ListeProfils, {}, ANom, LTitre, LTitre, ALargeur, "", true, nullptr);
  SetEditable(true);
}

void TInfoColProfilMessagerie::DessinerCelluleTitre(int32_t, int32_t, TRect& ARect, TListKltDrawState AState)
{
  if (TVarneListe* LGrille = GetKltStringList())
    (void)LGrille->DrawFixedCell(ARect, FicheGestionProfilsMessagerie_RS_Nom.Texte(), AState, taLeftJustify, {fsBold});
}

void TInfoColProfilMessagerie::DessinerCellule(int32_t, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  if (!LGrille || !FAffichageProfils)
    return;
  // The creation row keeps the text the grid draws there.
  const uint32_t n = FAffichageProfils->NumeroALaPosition(ARow - LGrille->FixedRows() + 1);
  if (const TypeAffProfilMessagerie* LProfil = n != 0 ? FAffichageProfils->GetArticle(n, cModeArticleDefaut) : nullptr)
    (void)LGrille->DrawStdCell(ARect, LProfil->Profil.Nom, AState);
}

void TInfoColProfilMessagerie::AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuerEdition)
{
  // One name per edit: the creation row asks for no second profile.
  AContinuerEdition = false;
  if (FFiche)
    FFiche->NommerProfil(ARow);
}

// ---- The dialog ----------------------------------------------------------------------------------

TFicheGestionProfilsMessagerie::TFicheGestionProfilsMessagerie(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                                                               IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente,
                                                               bool AAvecAnciennesVersionsTLS)
    : TVnSkinForm(AOwner, 1),
      FInformationApplication(std::move(AInformationApplication)),
      FSessionsClientsHttp(std::move(ASessionsClientsHttp)),
      FAttente(std::move(AAttente)),
      FAvecAnciennesVersionsTLS(AAvecAnciennesVersionsTLS)
{}

void TFicheGestionProfilsMessagerie::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheGestionProfilsMessagerie");
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);

  const auto Panneau = [&](const char* ANom, TAlign AAlign) {
    auto* p = Creer<TVnSkinPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlign(AAlign);
    p->SetParent(this);
    return p;
  };
  PanelBoutons = Panneau("PanelBoutons", alBottom);
  PanelBoutons->SetHeight(D(HauteurBouton + 2 * Marge));
  PanelListe = Panneau("PanelListe", alLeft);
  PanelListe->SetWidth(D(LargeurListe));
  PanelParametres = Panneau("PanelParametres", alClient);

  ListeProfils = Creer<TVnSkinListe>(this);
  ListeProfils->SetName("ListeProfils");
  ListeProfils->SetAlignWithMargins(true);
  ListeProfils->Margins().Definir(D(Marge), D(Marge), 0, 0);
  ListeProfils->SetAlign(alClient);
  ListeProfils->SetParent(PanelListe);
  ListeProfils->SetFixedCols(0);
  ListeProfils->SetScrollBars(ssVertical);
  ListeProfils->SetAvecBoutonExportCSV(false);
  ListeProfils->LibelleExtraction()->SetVisible(false);
  ListeProfils->LibelleSelection()->SetVisible(false);
  using F = TFicheGestionProfilsMessagerie;
  ListeProfils->OnDragTitle = TEvenementTitreDrag(this, &F::ListeProfilsSurAccederInfoFantome);
  ListeProfils->SurRequeteCreation = TEvenementRequeteListe(this, &F::ListeProfilsSurRequeteCreation);
  ListeProfils->SurRequeteSelection = TEvenementRequeteListe(this, &F::ListeProfilsSurRequeteSelection);
  ListeProfils->SurSelection = TNotifyEvent(this, &F::ListeProfilsSurSelection);
  ListeProfils->SurSuppression = TNotifyEvent(this, &F::ListeProfilsSurSuppression);

  // Placed at the right once the form has its size.
  const auto Bouton = [&](const char* ANom) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetBounds(0, D(Marge), D(LargeurBouton), D(HauteurBouton));
    b->SetAnchors({akTop, akRight});
    b->SetParent(PanelBoutons);
    return b;
  };
  BtnAnnuler = Bouton("BtnAnnuler");
  BtnAnnuler->SetModalResult(mrCancel);
  BtnAnnuler->SetCancel(true);
  BtnValider = Bouton("BtnValider");
  BtnValider->SetModalResult(mrOk);
  BtnValider->SetDefault(true);
  BtnValider->OnClick = TNotifyEvent(this, &F::BtnValiderClick);
}

void TFicheGestionProfilsMessagerie::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  VnSkinFormArrondieCreate(this);
}

void TFicheGestionProfilsMessagerie::AvantAffichage()
{
  TVnSkinForm::AvantAffichage();
  VnSkinFormArrondieShow(this);
}

void TFicheGestionProfilsMessagerie::BeforeDestruction()
{
  VnSkinFormArrondieDestroy(this);
  TVnSkinForm::BeforeDestruction();
}

TypeConfigSmtp TFicheGestionProfilsMessagerie::ConfigSmtpParDefaut()
{
  TypeConfigSmtp LConfig;
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

void TFicheGestionProfilsMessagerie::VnSkinFormArrondieCreate(TObject*)
{
  FASupprimer.clear();
  FAffichageProfils = Creer<TAffichageProfilMessagerie>();
  FGardeAffichage = IPtr<IInterface>(static_cast<IInterface*>(FAffichageProfils));

  TypeParametresSmtp LDefauts = ParametresSmtpParDefaut;
  LDefauts.CompleterValeursParDefaut();
  FFrame =
    Creer<TFrameParametresMessagerie>(this, FInformationApplication, FSessionsClientsHttp, FAttente, LDefauts, FAvecAnciennesVersionsTLS);
  FFrame->SetParent(PanelParametres);
  SetClientSize(PanelListe->GetWidth() + FFrame->ClientWidth(), HauteurFrameLaPlusGrande() + PanelBoutons->GetHeight());
  FFrame->SetAlign(alClient);
  FFrame->SetVisible(false);
  const int LPas = ::AdapterAuDPI(LargeurBouton + Marge, GetCurrentPPI());
  BtnAnnuler->SetLeft(PanelBoutons->ClientWidth() - LPas);
  BtnValider->SetLeft(PanelBoutons->ClientWidth() - 2 * LPas);

  ListeProfils->SetLibelleCreationCourt(FicheGestionProfilsMessagerie_RS_NouveauProfil.Texte());
  ListeProfils->SetLibelleCreationLong(FicheGestionProfilsMessagerie_RS_NouveauProfil.Texte());
  ListeProfils->ViderSelection();
  ListeProfils->SupprimerColonnes();
  Creer<TInfoColProfilMessagerie>()->CreateCol(this, FAffichageProfils, "Nom", LargeurListe - 2 * Marge);

  PanelParametres->SetCaption(FicheGestionProfilsMessagerie_RS_SelectionnerProfil.Texte());
  PanelParametres->SetShowCaption(true);
  SetCaption(FicheGestionProfilsMessagerie_RS_Caption.Texte());
  BtnAnnuler->SetCaption(FicheGestionProfilsMessagerie_RS_Annuler.Texte());
  BtnValider->SetCaption(FicheGestionProfilsMessagerie_RS_Valider.Texte());
}

int TFicheGestionProfilsMessagerie::HauteurFrameLaPlusGrande()
{
  // The frame is as tall as what it shows; once it fills the panel it keeps the panel's height,
  // so the panel takes the height of the profile that shows the most: one that signs in.
  const TypeConfigSmtp LDefaut = ConfigSmtpParDefaut();
  int LHauteur = FFrame->ClientHeight();
  for (TypeGenreAuthentificationSmtp LGenre : {gasIdentifiantMotDePasse, gasOAuth}) {
    TypeConfigSmtp LConfig = LDefaut;
    LConfig.NomServeur = HotesMessagerie().HoteMotDePasseApplication;
    LConfig.AvecAuthentification = true;
    LConfig.GenreAuthentification = LGenre;
    FFrame->AfficherConfigSmtp(LConfig);
    LHauteur = std::max(LHauteur, FFrame->ClientHeight());
  }
  FFrame->AfficherConfigSmtp(LDefaut);
  return LHauteur;
}

void TFicheGestionProfilsMessagerie::VnSkinFormArrondieDestroy(TObject*)
{
  // The list no longer draws from the table once it goes.
  if (ListeProfils)
    ListeProfils->SupprimerColonnes();
  FAffichageProfils = nullptr;
  FGardeAffichage = nullptr;
}

void TFicheGestionProfilsMessagerie::VnSkinFormArrondieShow(TObject*)
{
  if (FModifiable) {
    ListeProfils->SetKltOptions(TKltOptions{AvecCreation, AvecSuppression, AvecModification});
    // The title row, then the creation row.
    ListeProfils->SetFixedRows(2);
  } else {
    ListeProfils->SetKltOptions(TKltOptions{});
    ListeProfils->SetFixedRows(1);
  }
  ActualiserNombreLignes();
  PanelParametres->SetEnabled(FModifiable);
}

void TFicheGestionProfilsMessagerie::ChargerProfils(const TArrayProfilMessagerie& AProfils)
{
  for (const TypeProfilMessagerie& LProfil : AProfils) {
    TypeAffProfilMessagerie LArticle;
    LArticle.Profil = LProfil;
    LArticle.Statut = SMP_NonModifie;
    // A server that lists two profiles of one name shows the first one.
    (void)FAffichageProfils->AjouterArticle(LArticle);
  }
  ActualiserNombreLignes();
}

void TFicheGestionProfilsMessagerie::ActualiserNombreLignes()
{
  if (FAffichageProfils)
    ListeProfils->DefinirNombreLignesEtLigneCourante(FAffichageProfils->NombreArticles(), 2, 0);
  ListeProfils->Invalidate();
}

uint32_t TFicheGestionProfilsMessagerie::ArticleDeLigne(int32_t ARang)
{
  return FAffichageProfils ? FAffichageProfils->NumeroALaPosition(ARang) : 0;
}

uint32_t TFicheGestionProfilsMessagerie::ArticleSelectionne()
{
  TVarneListe* LGrille = ListeProfils->Grille();
  if (LGrille->NombreLignesSelectionnees() != 1)
    return 0;
  return ArticleDeLigne(static_cast<int32_t>(LGrille->LigneSelectionnee(1)));
}

void TFicheGestionProfilsMessagerie::SelectionnerArticle(uint32_t ANumero)
{
  TVarneListe* LGrille = ListeProfils->Grille();
  LGrille->ViderSelection();
  if (const int32_t LPosition = FAffichageProfils->PositionDuNumero(ANumero); LPosition > 0)
    (void)LGrille->SelectionnerLigne(static_cast<uint32_t>(LPosition));
  ListeProfilsSurSelection(ListeProfils);
}

void TFicheGestionProfilsMessagerie::SauverParametresAffiches()
{
  // A hidden frame shows nobody's settings.
  const uint32_t n = ArticleSelectionne();
  if (n == 0 || !FFrame->GetVisible())
    return;
  TypeAffProfilMessagerie LArticle;
  if (!FAffichageProfils->LireArticle(n, LArticle))
    return;
  const TypeConfigSmtp& LLue = FFrame->LireConfigSmtp();
  if (LLue.Equals(LArticle.Profil.ConfigSmtp))
    return;
  LArticle.Profil.ConfigSmtp = LLue.Dupliquer();
  if (LArticle.Statut != SMP_Cree)
    LArticle.Statut = SMP_Modifie;
  (void)FAffichageProfils->ModifierArticle(n, LArticle);
}

std::string TFicheGestionProfilsMessagerie::ListeProfilsSurAccederInfoFantome(TObject*, int32_t, int32_t ARow)
{
  const uint32_t n = ArticleDeLigne(ARow - ListeProfils->Grille()->FixedRows() + 1);
  const TypeAffProfilMessagerie* LArticle = n != 0 ? FAffichageProfils->GetArticle(n, cModeArticleDefaut) : nullptr;
  return LArticle ? LArticle->Profil.Nom : std::string();
}

bool TFicheGestionProfilsMessagerie::ListeProfilsSurRequeteCreation(TObject*, const TListCoord&)
{
  SauverParametresAffiches();
  return true;
}

bool TFicheGestionProfilsMessagerie::ListeProfilsSurRequeteSelection(TObject*, const TListCoord&)
{
  SauverParametresAffiches();
  return true;
}

void TFicheGestionProfilsMessagerie::ListeProfilsSurSelection(TObject*)
{
  const uint32_t n = ArticleSelectionne();
  const TypeAffProfilMessagerie* LArticle = n != 0 ? FAffichageProfils->GetArticle(n, cModeArticleDefaut) : nullptr;
  if (LArticle)
    FFrame->AfficherConfigSmtp(LArticle->Profil.ConfigSmtp);
  FFrame->SetVisible(LArticle != nullptr);
}

void TFicheGestionProfilsMessagerie::NommerProfil(int32_t ARow)
{
  TVarneListe* LGrille = ListeProfils->Grille();
  const bool LCreation = LGrille->EstLigneCreation(TListCoord::Create(0, ARow));
  const uint32_t n = LCreation ? 0 : ArticleDeLigne(ARow - LGrille->FixedRows() + 1);
  if (!LCreation && n == 0)
    return;
  // The profile shown keeps what was typed in the frame, and stays shown wherever its new
  // name sorts it.
  SauverParametresAffiches();
  const uint32_t LAffiche = ArticleSelectionne();
  TypeAffProfilMessagerie LArticle;
  if (!LCreation && !FAffichageProfils->LireArticle(n, LArticle))
    return;
  std::string LTexte = LCreation ? std::string() : LArticle.Profil.Nom;
  TypeToucheDeValidation LTouche = tvAucune;
  const bool LAccepte =
    EditerTexteCelluleSurPlace(LGrille, LGrille->GetRectEdition(), LongueurMaxNomProfilMessagerie, 0, nullptr, LTouche, LTexte);
  // A name of spaces alone would be refused by the server, and spaces around a name would let
  // two profiles look alike.
  LTexte = std::string(Trim(LTexte));
  if (!LAccepte || LTexte.empty() || (!LCreation && LTexte == LArticle.Profil.Nom)) {
    ActualiserNombreLignes();
    return;
  }
  if (LCreation) {
    TypeAffProfilMessagerie LNouveau;
    LNouveau.Statut = SMP_Cree;
    LNouveau.Profil.Nom = LTexte;
    LNouveau.Profil.ConfigSmtp = ConfigSmtpParDefaut();
    const uint32_t LNumero = FAffichageProfils->AjouterArticle(LNouveau);
    ActualiserNombreLignes();
    if (LNumero == 0)
      (void)AfficherAvertissement(FicheGestionProfilsMessagerie_RS_NomExistant.Texte());
    else
      SelectionnerArticle(LNumero);
    return;
  }
  LArticle.Profil.Nom = LTexte;
  if (LArticle.Statut != SMP_Cree)
    LArticle.Statut = SMP_Modifie;
  const bool LModifie = FAffichageProfils->ModifierArticle(n, LArticle);
  ActualiserNombreLignes();
  if (!LModifie) {
    (void)AfficherAvertissement(FicheGestionProfilsMessagerie_RS_NomExistant.Texte());
    return;
  }
  if (LAffiche != 0) {
    LGrille->ViderSelection();
    (void)LGrille->SelectionnerLigne(static_cast<uint32_t>(FAffichageProfils->PositionDuNumero(LAffiche)));
  }
}

void TFicheGestionProfilsMessagerie::ListeProfilsSurSuppression(TObject*)
{
  const uint32_t n = ArticleSelectionne();
  TypeAffProfilMessagerie LArticle;
  if (n != 0 && FAffichageProfils->LireArticle(n, LArticle)) {
    if (LArticle.Statut != SMP_Cree)
      FASupprimer.push_back(LArticle.Profil.Identifiant);
    (void)FAffichageProfils->SupprimerArticle(n);
  }
  // The row now shows another profile: nothing stays selected under the hidden frame.
  ListeProfils->Grille()->ViderSelection();
  ActualiserNombreLignes();
  FFrame->SetVisible(false);
}

void TFicheGestionProfilsMessagerie::BtnValiderClick(TObject*) { SauverParametresAffiches(); }

int32_t TFicheGestionProfilsMessagerie::EnvoyerModifications(IServiceProfilsMessagerie& AService, std::vector<std::string>& AMessages)
{
  int32_t LEchecs = 0;
  // The first refused deletion stops the others: they count as one failure.
  for (const std::string& LIdentifiant : FASupprimer) {
    try {
      AService.SupprimerProfil(LIdentifiant);
    } catch (const std::exception& E) {
      ++LEchecs;
      AMessages.emplace_back(E.what());
      break;
    }
  }
  for (uint32_t n : FAffichageProfils->ListeNumeros()) {
    TypeAffProfilMessagerie LArticle;
    if (!FAffichageProfils->LireArticle(n, LArticle) || LArticle.Statut == SMP_NonModifie)
      continue;
    try {
      if (LArticle.Statut == SMP_Cree)
        AService.AjouterProfil(LArticle.Profil);
      else
        AService.ModifierProfil(LArticle.Profil.Identifiant, LArticle.Profil);
    } catch (const std::exception& E) {
      ++LEchecs;
      AMessages.emplace_back(E.what());
    }
  }
  return LEchecs;
}

void TFicheGestionProfilsMessagerie::GererProfilsMessagerie(const IPtr<IInformationApplication>& AInformationApplication,
                                                            const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp,
                                                            const IPtr<IAttente>& AAttente, bool AModifiable,
                                                            const IPtr<IServiceProfilsMessagerie>& AService, bool AAvecAnciennesVersionsTLS)
{
  if (!AService)
    return;
  std::unique_ptr<TFicheGestionProfilsMessagerie, void (*)(TFicheGestionProfilsMessagerie*)> LFiche(
    Creer<TFicheGestionProfilsMessagerie>(nullptr, AInformationApplication, ASessionsClientsHttp, AAttente, AAvecAnciennesVersionsTLS),
    [](TFicheGestionProfilsMessagerie* f) { f->Free(); });
  LFiche->ChargerProfils(AService->RecupererListe());
  LFiche->SetModifiable(AModifiable);
  if (LFiche->ShowModal() != mrOk)
    return;
  std::vector<std::string> LMessages;
  const int32_t LEchecs = LFiche->EnvoyerModifications(*AService, LMessages);
  LFiche.reset();
  if (LEchecs == 0)
    return;
  std::string LTexte = Format(FicheGestionProfilsMessagerie_RS_Echecs_D, {LEchecs});
  for (const std::string& LMessage : LMessages)
    LTexte += "\r\n" + LMessage;
  (void)AfficherAvertissement(LTexte);
}

// ---- The Configuration menu's manager ------------------------------------------------------------

void TGestionnaireProfilsMessagerie::GererProfilsMessagerie(const IPtr<TInterlocuteur>& AInterlocuteur,
                                                            const IPtr<IInformationApplication>& AInformation,
                                                            const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente)
{
  if (!AInterlocuteur)
    throw Exception(std::string(FicheGestionProfilsMessagerie_RS_ServiceAbsent.Texte()));
  // Raises when the server does not publish the service.
  IPtr<IServiceProfilsMessagerie> LService =
    Interroger<IServiceProfilsMessagerie>(AInterlocuteur->GetListeProxies()->GetServiceDeGuid(IServiceProfilsMessagerie::IID));
  if (!LService)
    throw Exception(std::string(FicheGestionProfilsMessagerie_RS_ServiceAbsent.Texte()));
  TFicheGestionProfilsMessagerie::GererProfilsMessagerie(AInformation, ASessions, AAttente, FModifiable, LService,
                                                         FAvecAnciennesVersionsTLS);
}

void InscrireGestionnaireProfilsMessagerie()
{
  // Every product whose menu shows the command edits the profiles; the old TLS versions stay
  // offered as in the workstation's own settings.
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IGestionnaireProfilsMessagerie::IID},
    IPtr<IInterface>(static_cast<IGestionnaireProfilsMessagerie*>(Creer<TGestionnaireProfilsMessagerie>(true, true))));
}

void RetirerGestionnaireProfilsMessagerie() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireProfilsMessagerie::IID); }
