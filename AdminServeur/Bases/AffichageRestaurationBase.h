#pragma once
// The list of what can be restored of a managed server's base: the base in service, then its
// backups and archives, the recently opened bases or the bases beside it. Nothing is looked at
// on this machine: masks are built from the server's backup and archive settings, the server
// says which files match them and gives the identity card of each.
//
//   TInfosAffichageRestaurationBase LInfos(LFichiers, LRecherche, LArchivage, 2, 1, MALR_BVKlt);
//   LInfos.Actualiser(LNomBaseEnService, LPatience, GARB_SauvegardesEtArchives);
//   TypeAffichageRestaurationBase LLigne;
//   if (LInfos.AffichageDeLigneNumero(1, LLigne)) ...   // the first in sort order
//
// Paths are texts of the server's machine, which may be Windows: they are cut at "\", "/" and
// ":" and never go through this machine's file system.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DateHeure.h"

VN_RESOURCESTRING(AffichageRestaurationBase_RS_BaseEnService, "Base en service");
VN_RESOURCESTRING(AffichageRestaurationBase_RS_Archivage, "Archivage");
VN_RESOURCESTRING(AffichageRestaurationBase_RS_Sauvegarde, "Sauvegarde");
VN_RESOURCESTRING(AffichageRestaurationBase_RS_Base, "Base");
VN_RESOURCESTRING(AffichageRestaurationBase_RS_BaseRecente_D, "Base récente %d");
VN_RESOURCESTRING(AffichageRestaurationBase_RS_ArchiveMiseEnService, "Arch.de mise en service");

VN_ENUMERATION(TypeAffichageRestauration, Memoire, Archive, Sauvegarde, AutreBase, DerniereBase);
VN_ENUMERATION(TypeGenreAffichageRestaurationBase, GARB_Aucune, GARB_DernieresBases, GARB_BasesDossierActuel, GARB_SauvegardesEtArchives,
               GARB_Sauvegardes, GARB_Archives);
VN_ENUMERATION(TypeModeAffichageListeRestauration, MALR_Klt, MALR_KltMONO, MALR_BV, MALR_KltBV, MALR_BVKlt, MALR_BJ);
VN_ENUMERATION(TypeColonneAffichageRestaurationBase, TCAC_Type, TCAC_DateHeure, TCAC_NumeroOrdre, TCAC_NomFichierComplet,
               TCAC_NomRepertoireSeul, TCAC_NomFichierSeul, TCAC_NbMatieres, TCAC_NbProfs, TCAC_NbClasses, TCAC_NbParties, TCAC_NbGroupes,
               TCAC_NbSalles, TCAC_NbSites, TCAC_NbEleves, TCAC_NbResponsables, TCAC_NbPersonnels, TCAC_NbCours, TCAC_NbConseils,
               TCAC_NbRencontres, TCAC_NbAbsences, TCAC_NbMefs, TCAC_NbServPrev, TCAC_NbDevoirs, TCAC_NbEvaluations, TCAC_NbAbsencesEleves,
               TCAC_NbAppreciations, TCAC_NbNotes, TCAC_NbResEvaluations);
inline constexpr size_t CNombreColonnesAffichageRestaurationBase = static_cast<size_t>(TCAC_NbResEvaluations) + 1;
// The count columns follow the six columns of the file.
inline constexpr size_t CNombreColonnesNombresRestaurationBase = CNombreColonnesAffichageRestaurationBase - TCAC_NbMatieres;

// The sort columns, most significant first.
using TAffichageRestaurationBaseDynArray = std::vector<TypeColonneAffichageRestaurationBase>;

// One row of the list: the file and its texts ready to draw.
struct TypeAffichageRestaurationBase
{
  int32_t FChampTri = 0;  // the order comes from the comparator, not from this value
  TypeAffichageRestauration TypeRestauration = Memoire;
  bool EstExceptionnel = false;  // an archive made before a put-into-service
  TDateTime DateHeure = 0;
  uint32_t NumeroOrdre = 0;
  std::string StrNomFichierComplet;
  std::string StrNomRepertoireSeul;  // with its final delimiter
  std::string StrNomFichierSeul;
  std::string StrNomBaseOriginal;
  std::string StrCarteIdentite;  // the card's XML text, empty when none
  std::string StrTypeRestauration;
  std::string StrDateHeure;
  std::string StrNbMatieres, StrNbProfs, StrNbClasses, StrNbParties, StrNbGroupes, StrNbSalles, StrNbSites, StrNbEleves, StrNbResponsables,
    StrNbPersonnels, StrNbCours, StrNbConseils, StrNbRencontres, StrNbAbsences, StrNbMefs, StrNbServPrev, StrNbDevoirs, StrNbEvaluations,
    StrNbAbsencesEleves, StrNbAppreciations, StrNbNotes, StrNbResEvals;

  // The count text of a count column; nil for the six first columns.
  std::string* TexteNombre(TypeColonneAffichageRestaurationBase AColonne);
  const std::string* TexteNombre(TypeColonneAffichageRestaurationBase AColonne) const;
};
VN_RECORD(TypeAffichageRestaurationBase, VN_CHAMP(FChampTri), VN_CHAMP(TypeRestauration), VN_CHAMP(EstExceptionnel),
          VN_CHAMP_TYPE(DateHeure, TTypeInfoDateTime), VN_CHAMP(NumeroOrdre), VN_CHAMP(StrNomFichierComplet),
          VN_CHAMP(StrNomRepertoireSeul), VN_CHAMP(StrNomFichierSeul), VN_CHAMP(StrNomBaseOriginal), VN_CHAMP(StrCarteIdentite),
          VN_CHAMP(StrTypeRestauration), VN_CHAMP(StrDateHeure), VN_CHAMP(StrNbMatieres), VN_CHAMP(StrNbProfs), VN_CHAMP(StrNbClasses),
          VN_CHAMP(StrNbParties), VN_CHAMP(StrNbGroupes), VN_CHAMP(StrNbSalles), VN_CHAMP(StrNbSites), VN_CHAMP(StrNbEleves),
          VN_CHAMP(StrNbResponsables), VN_CHAMP(StrNbPersonnels), VN_CHAMP(StrNbCours), VN_CHAMP(StrNbConseils), VN_CHAMP(StrNbRencontres),
          VN_CHAMP(StrNbAbsences), VN_CHAMP(StrNbMefs), VN_CHAMP(StrNbServPrev), VN_CHAMP(StrNbDevoirs), VN_CHAMP(StrNbEvaluations),
          VN_CHAMP(StrNbAbsencesEleves), VN_CHAMP(StrNbAppreciations), VN_CHAMP(StrNbNotes), VN_CHAMP(StrNbResEvals));

// What a column is called, how wide it starts (pixels at 96 DPI), its title and its hint.
struct TypeDescriptionColonneRestaurationBase
{
  const char* Nom;
  int32_t Largeur;
  const char* Titre;
  const char* Hint;
};
const TypeDescriptionColonneRestaurationBase& DescriptionColonneRestaurationBase(TypeColonneAffichageRestaurationBase AColonne);
// The six columns of the file are drawn left-aligned, the counts right-aligned.
inline bool EstColonneNombreRestaurationBase(TypeColonneAffichageRestaurationBase AColonne) { return AColonne >= TCAC_NbMatieres; }
// The text a column shows for a row.
std::string TexteCelluleRestaurationBase(const TypeAffichageRestaurationBase& ALigne, TypeColonneAffichageRestaurationBase AColonne);

// The parts of a path of the server's machine: the folder with its final delimiter, the name,
// the name with its extension replaced (everything from the name's last dot; appended when the
// name has none).
std::string DossierDeFichierServeur(const std::string& AChemin);
std::string NomDeFichierServeur(const std::string& AChemin);
std::string ChangerExtensionFichierServeur(const std::string& AChemin, const std::string& AExtension);

class TAffichageRestaurationBase : public TXiTableAffListe<TypeAffichageRestaurationBase>
{
  VN_CLASSE(TAffichageRestaurationBase, TXiTableAffListe<TypeAffichageRestaurationBase>)
public:
  TAffichageRestaurationBase();

  const TAffichageRestaurationBaseDynArray& GetColsTri() const { return FColsTri; }
  // Copies the columns and sorts the rows again.
  void SetColsTri(const TAffichageRestaurationBaseDynArray& AColonnes);

  // For each sort column the first non-zero comparison decides; without any, the later date
  // first, then the type.
  int32_t ComparerLignesT(const TypeAffichageRestaurationBase& A, const TypeAffichageRestaurationBase& B) override;

private:
  TAffichageRestaurationBaseDynArray FColsTri{TCAC_DateHeure, TCAC_Type};
};

// The list's model: owned by its dialog, which gives it the three services of the managed server.
class TInfosAffichageRestaurationBase : public TObject
{
  VN_CLASSE(TInfosAffichageRestaurationBase, TObject)
public:
  TInfosAffichageRestaurationBase(const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
                                  const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
                                  const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde, int32_t ANbLigneFixe,
                                  int32_t ANbLigneFixeDansTableAffichage, TypeModeAffichageListeRestauration AModeAffichage);

  // Rebuilds the rows. A failure of a remote call stops the build silently and keeps the rows
  // added so far; an interruption by the user before any file was listed is remembered.
  void Actualiser(const std::string& ANomCompletBaseEnMemoire, const IPtr<IProgression>& APatience,
                  TypeGenreAffichageRestaurationBase AGenreAffichageRestaurationBase);

  int32_t NombreDeRestaurationBase() const;
  // ALigne from 1 in sort order; false with an empty record when there is no such line.
  bool AffichageDeLigneNumero(int32_t ALigne, TypeAffichageRestaurationBase& AAffichage) const;
  // The table line shown at a row of the list (rows from 0, fixed rows included).
  int32_t Row2Ligne(int32_t ARow) const { return ARow + FNbLigneFixeDansTableAffichage - FNbLigneFixe + 1; }
  // The table line of the list's selected line (data lines from 1).
  int32_t LigneSelectionnee2Ligne(int32_t ALigneSelectionnee) const { return ALigneSelectionnee + FNbLigneFixeDansTableAffichage; }
  // TCAC_Type for a name that is no column's.
  static TypeColonneAffichageRestaurationBase GetColonneDeNom(const std::string& ANom);
  static std::string GetHintColonne(TypeColonneAffichageRestaurationBase AColonne);
  static TypeGenreBaseDemandee TypeAffichage2GenreBaseDemandee(TypeAffichageRestauration AType);

  const TAffichageRestaurationBaseDynArray& GetColsTriRestaurationBase() const { return FTableAffichage->GetColsTri(); }
  void SetColsTriRestaurationBase(const TAffichageRestaurationBaseDynArray& AColonnes) { FTableAffichage->SetColsTri(AColonnes); }

  // The masks of a build, in the order sent, each with its row code and subfolder flag; and the
  // name of the base that each file is asked to belong to (empty: any).
  struct TypeMasqueRestauration
  {
    std::string Masque;
    uint8_t Code = 0;
    bool AvecSousRepertoires = false;
  };
  std::vector<TypeMasqueRestauration> Masques(const std::string& ANomCompletBaseEnMemoire, TypeGenreAffichageRestaurationBase AGenre,
                                              std::string& AFiltre);

  // Adds one row by its code (0 to 5, see the row-type labels); false when the table refuses it.
  bool AjouterLigne(uint8_t ACode, const std::string& ACarte, const std::string& AFichier, TDateTime ADate, uint32_t ANumeroOrdre);

  TAffichageRestaurationBase* TableAffichage() const { return FTableAffichage.get(); }
  TypeGenreAffichageRestaurationBase GetGenreAffichageRestaurationBase() const { return FGenreAffichageRestaurationBase; }
  TypeModeAffichageListeRestauration GetModeAffichage() const { return FModeAffichage; }
  int32_t GetNbLigneFixe() const { return FNbLigneFixe; }
  int32_t GetNbLigneFixeDansTableAffichage() const { return FNbLigneFixeDansTableAffichage; }
  bool GetTraitementInterrompuParUtilisateur() const { return FTraitementInterrompuParUtilisateur; }

private:
  void ListerFichiers(const std::vector<TypeMasqueRestauration>& AMasques, const std::string& AFiltre, const IPtr<IProgression>& APatience);

  IPtr<IServiceInfosFichiersServeur> FServiceInfosFichiersServeur;
  IPtr<IServiceRechercheSauvegardeArchivage> FServiceRechercheSauvegardeArchivage;
  IPtr<IAdminGestionArchivageSauvegarde> FAdminGestionArchivageSauvegarde;
  TObjetPossede<TAffichageRestaurationBase> FTableAffichage;
  TypeGenreAffichageRestaurationBase FGenreAffichageRestaurationBase = GARB_SauvegardesEtArchives;
  int32_t FNbLigneFixe = 0;
  int32_t FNbLigneFixeDansTableAffichage = 0;
  TypeModeAffichageListeRestauration FModeAffichage = MALR_Klt;
  bool FTraitementInterrompuParUtilisateur = false;
};

// One column of the list, drawn from the model's rows.
class TInfoColAffichageRestaurationBase : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColAffichageRestaurationBase, TVnInfoColonneClientGraphique)
public:
  TInfoColAffichageRestaurationBase() = default;
  // Adds the column to AListe with its name, width and hint; its cells are not edited.
  void CreateCol(TVnSkinListe* AListe, TypeColonneAffichageRestaurationBase ATypeColonne, TInfosAffichageRestaurationBase* AInfosAffichage);

  TypeColonneAffichageRestaurationBase TypeColonne() const { return FTypeColonne; }

  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

private:
  TypeColonneAffichageRestaurationBase FTypeColonne = TCAC_Type;
  TInfosAffichageRestaurationBase* FInfosAffichage = nullptr;  // weak: the dialog owns the model and the list
};
