#pragma once
// The rows of a journal list: the "EVENT" elements of a journal source's pages, newest first, one
// group row per category label with its events under it, filtered by a date interval and by the
// labels shown, sorted by a column.
//
//   IPtr<TTableAffEvenement> LTable(Creer<TTableAffEvenement>(LSource, std::vector<std::string>{"SECURITE"},
//                                                             TypeDescripteurArticle{}, LFabriquePatience));
//   LTable->AfficherLesPremiersEvenements();        // the current journal and the newest archive
//   LTable->AfficherLesEvements(LDu, LAu);          // older journals read as far as the start asks
//   LTable->Raffraichir();                          // only what was written since
//
// Pages are read under an indicator that the user may interrupt. A page's DATE that does not read
// raises EConvertError: the loading ends there, and the rows already read stay.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Fondation/Type_IntervalDateTime.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(FrameJournalEvenements_RS_Historique, "Historique");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Trace, "Trace");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Cmd_RemplBaseCourante, "Remplacement base courante");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieAntiVirus, "Antivirus");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieApplication, "Application");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieArchivage, "Archivage");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieBase, "Base");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieExport, "Export");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieImport, "Import");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieSauvegarde, "Sauvegarde");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieSecurite, "Sécurité");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CategorieSnapshot, "Snapshot");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Chargement, "Chargement en cours ...");

VN_ENUMERATION(TypeNiveauEvenement, neInformation, neAvertissement, neErreur, neAucun);
// The journal list's columns, in their order.
VN_ENUMERATION(TypeColListeEvenements, colDate, colNiveau, colCategorie, colMessage);

// The label shown for a category code (compared exactly); a code without one is its own label.
std::string LibelleCategorieJournal(const std::string& ACode);
// "0", "1", "2": information, warning, error; any other text: none.
TypeNiveauEvenement NiveauDeStatut(const std::string& AStatut);

struct TypeAffEvenement
{
  bool FEstUnCumul = false;
  int32_t FValeurTri = 0;
  bool FVisible = false;
  uint32_t FNumeroPere = 0;  // the group row of an event row; 0 for a group row
  bool FEstDeploye = false;
  TDateTime Date = 0;  // local time
  int32_t Position = 0;  // among the EVENT elements of its page, from 0
  TypeNiveauEvenement Niveau = neInformation;
  std::string Categorie;  // the label
  std::string Msg;
};
VN_RECORD(TypeAffEvenement, VN_CHAMP(FEstUnCumul), VN_CHAMP(FValeurTri), VN_CHAMP(FVisible), VN_CHAMP(FNumeroPere), VN_CHAMP(FEstDeploye),
          VN_CHAMP_TYPE(Date, TTypeInfoDateTime), VN_CHAMP(Position), VN_CHAMP(Niveau), VN_CHAMP(Categorie), VN_CHAMP(Msg));

class TTableAffEvenement : public TXiTableAffListe<TypeAffEvenement>
{
  VN_CLASSE(TTableAffEvenement, TXiTableAffListe<TypeAffEvenement>)
public:
  // A descriptor that is not empty shows the source's extraction of that item instead of its
  // journals. AFabriquePatience may be nil: the pages are then read without indicator.
  TTableAffEvenement(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                     const TypeDescripteurArticle& ADescripteur, const IPtr<IFabriqueProgression>& AFabriquePatience);

  void AfficherLesPremiersEvenements();
  void AfficherLesEvements(TDateTime ADateDebut, TDateTime ADateFin);
  void Raffraichir();

  std::vector<std::string> GetCategoriesPresentes() const { return {FCategoriesPresentes.begin(), FCategoriesPresentes.end()}; }
  std::vector<std::string> GetCategoriesAffichees() const { return {FCategoriesAffichees.begin(), FCategoriesAffichees.end()}; }
  void SetCategoriesAffichees(const std::vector<std::string>& ALibelles);
  TypeColListeEvenements GetColonneTri() const { return FColonneTri; }
  // The message column does not sort.
  void SetColonneTri(TypeColListeEvenements AColonne);
  // On: the group rows with their events under them; off: a flat list of events.
  void SetAvecCumul(bool AValeur) { SetHierarchique(AValeur); }
  int32_t NombreEvenementsAffiches();

  const TypeIntervalDateTime& IntervalleAffiche() const { return FIntervalleAffiche; }
  const TypeIntervalDateTime& IntervalleCharge() const { return FIntervalleCharge; }
  int32_t IndiceMaxCharge() const { return FIndiceMaxCharge; }
  bool ToutCharge() const { return FToutCharge; }
  const std::vector<std::string>& Categories() const { return FCategories; }

  bool LigneFiltreeT(const TypeAffEvenement& ALigne) override;
  int32_t ComparerLignesT(const TypeAffEvenement& A, const TypeAffEvenement& B) override;
  TypeInfoCumul GetInfoCumulT(uint32_t ANumero, const TypeAffEvenement& ALigne) override;

private:
  // Whether an older journal is to be read next.
  bool ChargerJournal(int32_t AIndiceJournal);
  bool LireEvenements(const xmlNode* ARacine);
  bool LireEvenement(const xmlNode* AEvenement, int32_t APosition);
  void ChargerJournaux(const std::function<bool()>& ACondition);
  void Rafraichir();

  TypeIntervalDateTime FIntervalleAffiche;
  std::set<std::string> FCategoriesPresentes;
  bool FChoixUtilisateur = false;
  std::set<std::string> FCategoriesAffichees;
  TypeIntervalDateTime FIntervalleCharge;
  TypeColListeEvenements FColonneTri = colDate;
  int32_t FIndiceMaxCharge = -1;
  // Hooks of the table, which frees them.
  TIndexComparaison<TypeAffEvenement>* FClassementCategorie = nullptr;
  TIndexComparaison<TypeAffEvenement>* FClassementDatePosition = nullptr;
  IPtr<IFabriqueProgression> FFabriquePatience;
  std::vector<std::string> FCategories;
  TypeDescripteurArticle FDescripteur;
  IPtr<ISourceJournalEvenements> FSource;
  bool FToutCharge = false;
};
