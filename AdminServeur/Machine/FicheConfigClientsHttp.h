#pragma once
// The windows of the HTTP configuration's tests: the results of a test, address by address
// (where the user also keeps the list of test addresses), the proposals of the search for a
// configuration that works, and the test button's sequence of the HTTP configuration dialog.
//
//   if (AfficherResultats(LConfig, "Test du proxy", LResultats, true, false)) ...
//   TesterConfigEtProposer(LConfig, LAttente, EtatTouches() == TShiftState{ssShift, ssCtrl});
//
// The tests and the search run on the configuration's own threads; the caller gives the wait
// (its progress window's). Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/VnSelec.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"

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

inline constexpr int32_t CLongueurMaxUrlTest = 200;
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
void TesterConfigEtProposer(const IPtr<IConfigClientsHttp>& AConfig, const IPtr<IAttente>& AAttente, bool AShiftCtrl);
