#pragma once
// The HTTP configuration dialog "Configuration HTTP" and its windows: the choosers of the
// custom proxies, direct-access servers and automatic-configuration addresses (over the
// configuration's known entries), the results of a test, address by address (where the user also
// keeps the list of test addresses), the proposals of the search for a configuration that works,
// and the test button's sequence.
//
//   TObjetPossede<TFicheConfigClientsHttp> LFiche(Creer<TFicheConfigClientsHttp>(AOwner, LConfig, LAttente, false));
//   LFiche->ShowModal();
//   if (AfficherResultats(LConfig, "Test du proxy", LResultats, true, false)) ...
//   TesterConfigEtProposer(LConfig, LAttente, EtatTouches() == TShiftState{ssShift, ssCtrl});
//
// The dialog edits nothing itself: every change is an operation of the configuration, which
// tells its subscribers, and the dialog redraws from it. The tests and the search run on the
// configuration's own threads; the caller gives the wait (its progress window's). Main thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/VnSelec.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/I_Progression.h"

VN_RESOURCESTRING(FicheConfigClientsHttp_RS_AjouterUrlTest, "Ajouter une adresse de test");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_ChercherMeilleureConfig, "Chercher une meilleure configuration");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_UrlMalFormee_S, "\"%s\" n'est pas une adresse bien formée.");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_TestConfigCourante, "Test de la configuration courante");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_AucuneMeilleureConfig, "Aucune meilleure configuration n'a été trouvée.");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_ModificationsSuggerees, "Modifications suggérées");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_ConfigSysteme, "Utiliser les paramètres de proxy par défaut du système");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_ConfigVarne, "Utiliser des paramètres personnalisés");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_PourHttp, "Pour les connexions HTTP :");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_PourHttps, "Pour les connexions HTTPS :");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_Exceptions, "Serveurs en accès direct");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_UrlConfig, "Utiliser une adresse de configuration automatique (peut être lent)");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_Wpad, "Détecter automatiquement les paramètres (Protocole WPAD, peut être très lent)");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_PasDeProxy, "(pas de serveur proxy)");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_AucunServeur, "(aucun serveur)");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_Caption, "Configuration HTTP");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_ChoixProxy, "Choix du serveur proxy");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_DeuxPoints_S, "%s :");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_CopierVersSysteme, "Copier ces paramètres vers ceux par défaut du système");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_Authentification, "Serveurs proxy pour lesquels des authentifiants sont enregistrés");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_ProxiesAvecInfoAuth, "Serveurs proxy avec authentifiants");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_AucunInfoAuth, "Aucun authentifiant n'est enregistré pour l'instant");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_SecuriteHttps, "Sécurité des requêtes HTTPS");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_AnciennesVersionsTLS, "Autoriser les anciennes versions de TLS (moins sécurisées)");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_Tester, "Tester la configuration");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_AdresseADefinir, "(adresse à définir)");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_ServeursProxy, "Serveurs proxy");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_AdressesConfig, "Adresses de configuration automatique");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_BoutonTester, "Tester");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_TestProxy_S, "Test du serveur proxy %s");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_TestSansProxy, "Test sans passer par un serveur proxy");
VN_RESOURCESTRING(FicheConfigClientsHttp_RS_TestUrlConfig_S, "Test de l'adresse de configuration automatique %s");

inline constexpr int32_t CLongueurMaxUrlTest = 200;
// The dialog's own message: the search for a better configuration once it shows.
inline constexpr uint32_t MessageRechercheMeilleureConfig = 1024 + 100;
inline constexpr const char* CNomFichierTracesAutoProxy = "TracesAutoProxy.log";

// Shift and Ctrl held, and no other modifier.
bool ShiftCtrlSeuls();
// The traces' file opens with the desktop's program for it; tests replace the opener
// (FicheConfigClientsHttpEssais.h).

// The results list: one line per test address, the built-in one first.
class TContenuSelecResultat : public TContenuSelec
{
  VN_CLASSE(TContenuSelecResultat, TContenuSelec)
public:
  enum : int32_t { ColonneUrl = 0, ColonneEtat = 1, ColonneInfoCompl = 2, ColonneProxy = 3 };

  TContenuSelecResultat(IPtr<IConfigClientsHttp> AConfig, TypeTabResultatsTestsConfigClientsHttp AResultats);

  bool Valider(TListeSelec*, const TypeLignesSelec&, const TypeLignesSelec&) override { return true; }
  bool ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                     bool AConserverSelection) override;
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  TVnPngImage* GetImageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageImageCellule& AOptions) override;
  std::string GetTitreColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) override;
  bool EstCelluleVerrouillee(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  bool AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage) override;
  bool ConfirmerSuppression(TListeSelec*, const TypeLignesSelec& ALignes) override { return ALignes.Length() > 0; }
  void SupprimerLignes(TListeSelec* AListe, const TypeLignesSelec& ALignes) override;
  bool EditerCellule(TListeSelec* AListe, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne) override;

  // What an edit does once the text is entered: ALigne -1 adds it. False when nothing changed.
  bool AppliquerSaisie(int32_t ALigne, const std::string& ATexte);
  // The Shift+Ctrl edit of a line: its automatic-proxy trace written and opened; false without one.
  bool OuvrirTracesAutoProxy(int32_t ALigne);
  const std::vector<std::string>& Adresses() const { return FAdresses; }

private:
  // The result of a line; nullptr without one.
  const TypeResultatTestConfigClientsHttp* Resultat(int32_t ALigne) const;
  bool EstLigneVerrouillee(int32_t ALigne);

  IPtr<IConfigClientsHttp> FConfig;
  TypeTabResultatsTestsConfigClientsHttp FResultats;
  std::vector<std::string> FAdresses;
  TypeTabStrEtatsTestsConfigClientsHttp FLibellesEtats;
};

// The results window: its extra button closes it and says the user wants the search.
class TVnSelecAvecMeilleureConfiguration : public TVnSelec
{
  VN_CLASSE(TVnSelecAvecMeilleureConfiguration, TVnSelec)
public:
  using TVnSelec::TVnSelec;
  bool ChercherMeilleureConfiguration() const { return FChercherMeilleureConfiguration; }
  void DemanderMeilleureConfiguration() { FChercherMeilleureConfiguration = true; }

private:
  bool FChercherMeilleureConfiguration = false;
};

// The proposals list: one HTML text per proposal; validating applies the chosen one.
class TContenuSelecProposition : public TContenuSelec
{
  VN_CLASSE(TContenuSelecProposition, TContenuSelec)
public:
  TContenuSelecProposition(IPtr<IConfigClientsHttp> AConfig, TypeTabPropositionsModifConfigClientsHttp APropositions);

  bool Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees) override;
  bool ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                     bool AConserverSelection) override;
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  bool GetOptionsAffichageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions) override;
  bool AppliquerLigne(int32_t ALigne);

  const std::vector<std::string>& Textes() const { return FTextes; }
  static std::string TexteProposition(const TypePropositionModifConfigClientsHttp& AProposition);

private:
  IPtr<IConfigClientsHttp> FConfig;
  TypeTabPropositionsModifConfigClientsHttp FPropositions;
  std::vector<std::string> FTextes;
};

// The windows set up, not shown: AfficherResultats and AfficherPropositions run them modally.
TVnSelecAvecMeilleureConfiguration* CreerFenetreResultats(const std::string& ATitre, bool AAvecProxyUtilise, bool AProposerMeilleureConfig);
TypeOptionsListeSelec OptionsListeResultats();
TVnSelec* CreerFenetrePropositions();
// True when the user asked for the search for a better configuration.
bool AfficherResultats(const IPtr<IConfigClientsHttp>& AConfig, const std::string& ATitre,
                       const TypeTabResultatsTestsConfigClientsHttp& AResultats, bool AAvecProxyUtilise, bool AProposerMeilleureConfig);
void AfficherPropositions(const IPtr<IConfigClientsHttp>& AConfig, const TypeTabPropositionsModifConfigClientsHttp& APropositions);
// The test button: tests the current configuration and shows its results, then searches when
// AShiftCtrl or when the user asked for it after a failure.
// AProgression, when given, shows during the test and the search.
void TesterConfigEtProposer(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, bool AShiftCtrl,
                            const IPtr<IProgression>& AProgression = nullptr);

// ---- The choosers of the dialog ------------------------------------------------------------------

// The known entries of one chooser: the lines are the configuration's known entries (after an
// empty line when the chooser offers "no entry"), those equal to the current choice, without
// regard to case, chosen at opening. An entered text is trimmed (blank ignored), checked, then
// added or replaces the edited line, and becomes the choice; entries the configuration keeps
// locked are neither edited nor deleted. Validating hands the chosen lines to the configuration.
class TContenuSelecConnus : public TContenuSelec
{
  VN_CLASSE(TContenuSelecConnus, TContenuSelec)
public:
  TContenuSelecConnus(IPtr<IConfigClientsHttp> AConfig, bool AAvecLigneVide);

  bool Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees) override;
  bool ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                     bool AConserverSelection) override;
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  bool EstCelluleVerrouillee(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  bool AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage) override;
  bool ConfirmerSuppression(TListeSelec*, const TypeLignesSelec& ALignes) override { return ALignes.Length() > 0; }
  void SupprimerLignes(TListeSelec* AListe, const TypeLignesSelec& ALignes) override;
  bool EditerCellule(TListeSelec* AListe, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne) override;

  // What an edit does once the text is entered: ALigne -1 adds it. False when nothing changed.
  bool AppliquerSaisie(int32_t ALigne, const std::string& ATexte);
  // The lines' texts ("" for the empty line), as last loaded.
  const std::vector<std::string>& Lignes() const { return FLignes; }
  const std::vector<std::string>& Choix() const { return FChoix; }
  std::vector<std::string> Textes(const TypeLignesSelec& ALignes) const;

protected:
  virtual std::vector<std::string> Connus() = 0;
  virtual std::vector<std::string> ChoixCourant() = 0;
  virtual bool Modifiable(const std::string& AEntree) = 0;
  virtual void Ajouter(const std::string& AEntree) = 0;
  virtual void Renommer(const std::string& AAvant, const std::string& AApres) = 0;
  virtual void Supprimer(const std::vector<std::string>& AEntrees) = 0;
  virtual void Choisir(const std::vector<std::string>& AEntrees) = 0;
  // False (the user told) when the entry is refused.
  virtual bool Verifier(const std::string&) { return true; }
  // Several lines are chosen at once (ticked).
  virtual bool ChoixMultiple() const { return false; }
  bool EstLigneVerrouillee(int32_t ALigne);

  IPtr<IConfigClientsHttp> FConfig;

private:
  bool FAvecLigneVide;
  bool FChoixLu = false;
  std::vector<std::string> FLignes;
  std::vector<std::string> FChoix;
};

// The custom proxy of one scheme (AHttps false: HTTP), "(pas de serveur proxy)" first.
class TContenuSelecProxy : public TContenuSelecConnus
{
  VN_CLASSE(TContenuSelecProxy, TContenuSelecConnus)
public:
  TContenuSelecProxy(IPtr<IConfigClientsHttp> AConfig, bool AHttps) : TContenuSelecConnus(std::move(AConfig), true), FHttps(AHttps) {}

protected:
  std::vector<std::string> Connus() override { return FConfig->GetTabProxiesConnus(); }
  std::vector<std::string> ChoixCourant() override;
  bool Modifiable(const std::string& AEntree) override { return FConfig->ProxyConnuModifiable(AEntree); }
  void Ajouter(const std::string& AEntree) override { FConfig->AjouterProxyConnu(AEntree); }
  void Renommer(const std::string& AAvant, const std::string& AApres) override { FConfig->RenommerProxyConnu(AAvant, AApres); }
  void Supprimer(const std::vector<std::string>& AEntrees) override { FConfig->SupprimerTabProxiesConnus(AEntrees); }
  void Choisir(const std::vector<std::string>& AEntrees) override;

private:
  bool FHttps;
};

// The custom direct-access servers: several ticked at once.
class TContenuSelecException : public TContenuSelecConnus
{
  VN_CLASSE(TContenuSelecException, TContenuSelecConnus)
public:
  explicit TContenuSelecException(IPtr<IConfigClientsHttp> AConfig) : TContenuSelecConnus(std::move(AConfig), false) {}

protected:
  std::vector<std::string> Connus() override { return FConfig->GetTabExceptionsProxiesConnues(); }
  std::vector<std::string> ChoixCourant() override { return FConfig->GetTabExceptionsProxiesVarne(); }
  bool Modifiable(const std::string& AEntree) override { return FConfig->ExceptionProxiesConnueModifiable(AEntree); }
  void Ajouter(const std::string& AEntree) override { FConfig->AjouterExceptionProxiesConnue(AEntree); }
  void Renommer(const std::string& AAvant, const std::string& AApres) override { FConfig->RenommerExceptionProxiesConnue(AAvant, AApres); }
  void Supprimer(const std::vector<std::string>& AEntrees) override { FConfig->SupprimerTabExceptionsProxiesConnues(AEntrees); }
  void Choisir(const std::vector<std::string>& AEntrees) override { FConfig->SetTabExceptionsProxiesVarne(AEntrees); }
  bool ChoixMultiple() const override { return true; }
};

// The automatic-configuration address: only well-formed addresses are entered.
class TContenuSelecUrlConfig : public TContenuSelecConnus
{
  VN_CLASSE(TContenuSelecUrlConfig, TContenuSelecConnus)
public:
  explicit TContenuSelecUrlConfig(IPtr<IConfigClientsHttp> AConfig) : TContenuSelecConnus(std::move(AConfig), false) {}

protected:
  std::vector<std::string> Connus() override { return FConfig->GetTabUrlConfigProxiesConnues(); }
  std::vector<std::string> ChoixCourant() override { return {FConfig->GetUrlConfigProxies()}; }
  bool Modifiable(const std::string&) override { return true; }
  void Ajouter(const std::string& AEntree) override { FConfig->AjouterUrlConfigProxiesConnue(AEntree); }
  void Renommer(const std::string& AAvant, const std::string& AApres) override { FConfig->RenommerUrlConfigProxiesConnue(AAvant, AApres); }
  void Supprimer(const std::vector<std::string>& AEntrees) override { FConfig->SupprimerTabUrlConfigProxiesConnues(AEntrees); }
  void Choisir(const std::vector<std::string>& AEntrees) override;
  bool Verifier(const std::string& AEntree) override;
};

// The proxies whose credentials the program keeps; with none, one line tells so.
class TContenuSelecInfoAuth : public TContenuSelec
{
  VN_CLASSE(TContenuSelecInfoAuth, TContenuSelec)
public:
  explicit TContenuSelecInfoAuth(IPtr<IConfigClientsHttp> AConfig) : TContenuSelec(false), FConfig(std::move(AConfig)) {}

  bool ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                     bool AConserverSelection) override;
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  std::string GetTitreColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) override;
  bool GetOptionsAffichageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions) override;
  bool EstSelectionnable(TListeSelec*, int32_t, int32_t) override { return !FProxies.empty(); }
  bool AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage) override;
  bool ConfirmerSuppression(TListeSelec*, const TypeLignesSelec& ALignes) override { return ALignes.Length() > 0; }
  // The list's delete button: the credentials of the chosen proxies are forgotten.
  void SupprimerLignes(TListeSelec* AListe, const TypeLignesSelec& ALignes) override;
  bool Valider(TListeSelec*, const TypeLignesSelec&, const TypeLignesSelec&) override { return false; }

  const std::vector<std::string>& Proxies() const { return FProxies; }

private:
  IPtr<IConfigClientsHttp> FConfig;
  std::vector<std::string> FProxies;
};

// The choosers as the dialog opens them; each returns once closed. The progress window and the
// results of their "Tester" button use AAttente.
void ChoisirProxyConnu(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, bool AHttps);
void ChoisirExceptionsConnues(const IPtr<IConfigClientsHttp>& AConfig);
void ChoisirUrlConfigConnue(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente);
// The chooser's "Tester" over one line: the test through that proxy, or that address, under a
// progress window, then its results.
void TesterProxyConnu(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, const std::string& AProxy);
void TesterUrlConfigConnue(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, const std::string& AUrl);

// ---- The dialog ------------------------------------------------------------------------------------

class TListeSelec;
class TImageList;
class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnLabel;
class TVnPanelTitre;
class TVnRadioButton;
class TAbonneFicheConfigClientsHttp;

class TFicheConfigClientsHttp : public TVnSkinForm
{
  VN_CLASSE(TFicheConfigClientsHttp, TVnSkinForm)
public:
  // ARechercher: the search for a better configuration runs as soon as the dialog shows.
  TFicheConfigClientsHttp(TComponent* AOwner, IPtr<IConfigClientsHttp> AConfig, IPtr<IAttente> AAttente, bool ARechercher);
  ~TFicheConfigClientsHttp() override;
  void BeforeDestruction() override;

  // Redraws every control from the configuration (the subscriber calls it at every change).
  void SurChangementConfig();
  // 0: the HTTP proxy, 1: the HTTPS proxy.
  void ChoisirProxy(int32_t AGenre);
  const IPtr<IConfigClientsHttp>& Config() const { return FConfig; }
  TContenuSelecInfoAuth& ContenuInfoAuth() { return *FContenuInfoAuth; }
  int32_t NombreDessins() const { return FNombreDessins; }
  // The search the dialog posted itself when shown; tests run it at once.
  void TraiterRechercheDifferee();

  // ---- The handlers
  void VnSkinFormShow(TObject* ASender);
  void rbConfigSystemeClick(TObject* ASender);
  void rbConfigVarneClick(TObject* ASender);
  void rbUrlConfigProxiesClick(TObject* ASender);
  void rbWpadClick(TObject* ASender);
  void btnProxyHttpVarneClick(TObject* ASender);
  void btnProxyHttpsVarneClick(TObject* ASender);
  void btnTabExceptionsProxiesVarneClick(TObject* ASender);
  void btnUrlConfigProxiesClick(TObject* ASender);
  void btnCopierConfigVarneVersConfigSystemeClick(TObject* ASender);
  void cbAnciennesVersionsTLSClick(TObject* ASender);
  void btnTesterClick(TObject* ASender);
  void btnFermerClick(TObject* ASender);

  TVnPanelTitre* ptChoixProxy = nullptr;
  TVnRadioButton* rbConfigSysteme = nullptr;
  TVnLabel* lbProxyHttpSysteme = nullptr;
  TVnEdit* edProxyHttpSysteme = nullptr;
  TVnLabel* lbProxyHttpsSysteme = nullptr;
  TVnEdit* edProxyHttpsSysteme = nullptr;
  TVnLabel* lbTabExceptionsProxiesSysteme = nullptr;
  TVnEdit* edTabExceptionsProxiesSysteme = nullptr;
  TVnRadioButton* rbConfigVarne = nullptr;
  TVnLabel* lbProxyHttpVarne = nullptr;
  TVnEdit* edProxyHttpVarne = nullptr;
  TVnButton* btnProxyHttpVarne = nullptr;
  TVnLabel* lbProxyHttpsVarne = nullptr;
  TVnEdit* edProxyHttpsVarne = nullptr;
  TVnButton* btnProxyHttpsVarne = nullptr;
  TVnLabel* lbTabExceptionsProxiesVarne = nullptr;
  TVnEdit* edTabExceptionsProxiesVarne = nullptr;
  TVnButton* btnTabExceptionsProxiesVarne = nullptr;
  TVnButton* btnCopierConfigVarneVersConfigSysteme = nullptr;
  TVnRadioButton* rbUrlConfigProxies = nullptr;
  TVnEdit* edUrlConfigProxies = nullptr;
  TVnButton* btnUrlConfigProxies = nullptr;
  TVnRadioButton* rbWpad = nullptr;
  TVnPanelTitre* ptAuthentification = nullptr;
  TListeSelec* lstProxiesAvecInfoAuth = nullptr;
  TVnPanelTitre* ptAnciennesVersionsTLS = nullptr;
  TVnCheckBox* cbAnciennesVersionsTLS = nullptr;
  TVnButton* btnTester = nullptr;
  TVnButton* btnFermer = nullptr;

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;

private:
  void ChoisirGenre(TypeGenreConfigProxyClientsHttp AGenre);
  void AfficherEdit(TVnEdit* AEdit, const std::string& ATexte, bool AActif);

  IPtr<IConfigClientsHttp> FConfig;
  IPtr<IAttente> FAttente;
  bool FRechercher;
  IPtr<TAbonneFicheConfigClientsHttp> FAbonne;
  std::unique_ptr<TContenuSelecInfoAuth> FContenuInfoAuth;
  TImageList* FImagesBouclier = nullptr;
  HWND FFenetreMessages = 0;
  bool FDessin = false;  // the radio buttons and the box set while drawing change nothing
  int32_t FNombreDessins = 0;
};
