#pragma once
// The display table behind the connected-users list: one row per connection of the managed
// server, with its display texts ready; the clients behind a relay hang under a group row of that
// relay and, when the user asks for it, every row hangs under a group row of its user kind.
//
//   TAffichageListeUtilisateurConnecte* LTable = Creer<TAffichageListeUtilisateurConnecte>();
//   LTable->SetAvecVersions(true);
//   LTable->DefinirColonnesTri({TCUC_NomUtil});
//   if (!LTable->Remplir(LService)) ...   // the rows of the last good read stay, the failure is traced
//   LListe->SetInterfaceurListe(LTable->Interfaceur());
//
// A refresh replaces the rows only once the server's answer has arrived: a failed read keeps what
// the list showed and writes the reason to the trace NomTraceUtilisateursConnectes, and the first
// failure of a run to the event log.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_RelaisAucuneConnexion, "Relais (aucune connexion)");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_RelaisUneConnexion, "Relais (1 connexion)");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_RelaisConnexions_D, "Relais (%d connexions)");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_NonDisponible, "Non disponible");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Annee_S, "Année %s");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Archive_S, "Archive du %s");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Sauvegarde_S, "Sauvegarde du %s");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_BaseLocale, "Base locale au client");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Administratif, "Administratif");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Enseignant, "Enseignant");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_VieScolaire, "Vie scolaire");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Connecte, "Connecté");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_ConnecteExclusif, "Connecté en mode usage exclusif");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_ConsultationTemporaire, "En consultation temporaire");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Jours_D, "%0:d jours");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_Jour_D, "%0:d jour");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_EchecLecture_S, "Lecture des utilisateurs connectés impossible : %s");
VN_RESOURCESTRING(AffichageListeUtilisateurConnecte_RS_TitreEchec, "Utilisateurs connectés");

// The trace that receives the failed reads of the connected users.
inline constexpr const char* NomTraceUtilisateursConnectes = "UtilisateursConnectes";

// The mode text of a user kind (0 administrative staff, 1 teacher, 2 school-life staff); empty
// for other values.
std::string TexteModeUtilisateurConnecte(uint8_t AGenreUtilisateur);
// The version shown for a version text: from five characters before its first dash when that
// dash is at the sixth character or later, else the whole text.
std::string TexteVersionUtilisateurConnecte(const std::string& AStrVersion);
// The duration text of a connection at AMaintenant: "-" without a connection time, nothing for a
// state that is not a connection, else the days ("%0:d jour", "%0:d jours") then the time part
// in the long time format.
std::string TexteDureeUtilisateurConnecte(TDateTime AHeureConnexion, TypeStatutConnexion AStatut, TDateTime AMaintenant);

class TAffichageListeUtilisateurConnecte : public TXiTableAffListe<TypeAffUtilisateurConnecte>
{
  VN_CLASSE(TAffichageListeUtilisateurConnecte, TXiTableAffListe<TypeAffUtilisateurConnecte>)
public:
  TAffichageListeUtilisateurConnecte();

  // Reads the connections of the client programs and rebuilds the rows from them; with a nil
  // service (no interlocutor) the table is emptied. When the call or the filling fails, the rows
  // stay as they were, the reason is traced and false is answered.
  bool Remplir(const IPtr<IServiceInfosServeur>& AService);
  // The column of each sort level, first level first; the rows are sorted again.
  void DefinirColonnesTri(const std::vector<TypeColonneUtilisateurConnecte>& AColonnes);
  const std::vector<TypeColonneUtilisateurConnecte>& GetColonnesTriUtilisateurs() const { return FColonnesTri; }

  // The server runs in exclusive-use mode (at the last good read).
  bool GetServeurModeExclusif() const { return FServeurModeExclusif; }
  bool GetAvecVersions() const { return FAvecVersions; }
  void SetAvecVersions(bool AValeur) { FAvecVersions = AValeur; }
  // Group rows by user kind; taken at the next Remplir.
  bool GetOrdonnerParMode() const { return FOrdonnerParMode; }
  void SetOrdonnerParMode(bool AValeur) { FOrdonnerParMode = AValeur; }

  // Overrides of the display table.
  int32_t ComparerLignesT(const TypeAffUtilisateurConnecte& A, const TypeAffUtilisateurConnecte& B) override;
  TypeInfoCumul GetInfoCumulT(uint32_t ANumero, const TypeAffUtilisateurConnecte& AContenu) override;
  // Relay rows, and user-kind rows while the grouping is on, are group rows.
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override;

  // Comparison of two rows on one column (durations in reverse: the later connection first).
  int32_t ComparerSurColonneUtilisateur(const TypeAffUtilisateurConnecte& A, const TypeAffUtilisateurConnecte& B,
                                        TypeColonneUtilisateurConnecte AColonne) const;

private:
  void AjouterConnexion(const TypeAffUtilisateurConnecte& AConnexion, int32_t ANbConnexions);
  void AffecterPere(TypeAffUtilisateurConnecte& ALigne);
  void CalculerTextes(TypeAffUtilisateurConnecte& ALigne, int32_t ANbConnexions) const;
  bool InfoCumulDe(const TypeAffUtilisateurConnecte& AContenu, TypeInfoCumul& AInfo) const;
  void TracerEchec(const std::string& ARaison);

  bool FServeurModeExclusif = false;
  bool FAvecVersions = false;
  bool FOrdonnerParMode = false;
  bool FEnEchec = false;  // the last read failed
  std::vector<TypeColonneUtilisateurConnecte> FColonnesTri;
  TypeAffUtilisateurConnecte FRelaisEnAttente;
  // Hooks of the table, which frees them.
  TIndexComparaison<TypeAffUtilisateurConnecte>* FClassementModes = nullptr;
  TIndexComparaison<TypeAffUtilisateurConnecte>* FClassementRelais = nullptr;
};
