#pragma once
// Which pages of a report run form which document, and to whom each document goes: the targets
// that send or store the output read it back, the preview looks up the document of a page.
//
//   TListeDocuments LDocs;
//   LDocs.AjouterPage("Bulletin Durand", 1, poPortrait, true, LDestinataires, LIdSource);
//   const TDocument* LPremier = LDocs.GetValeur(0);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/Type_DestinataireMaileva.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "Plateforme/Impression/Printer.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Guid.h"

VN_RESOURCESTRING(ChainesImpression_RS_DocumentSansNom, "DocumentSansNom");

class TDestinataire;

// Pages compare by number only: a set holds each number once whatever its orientation.
struct TPage
{
  int32_t FNumeroPage = 0;
  TPrinterOrientation FOrientation = poPortrait;

  void Init() { *this = TPage{}; }
  static TPage Create(int32_t ANumeroPage, TPrinterOrientation AOrientation) { return TPage{ANumeroPage, AOrientation}; }
  friend bool operator==(const TPage& A, const TPage& B) { return A.FNumeroPage == B.FNumeroPage; }
  friend bool operator<(const TPage& A, const TPage& B) { return A.FNumeroPage < B.FNumeroPage; }
};

using TypeEnsemblePages = TypeEnsemble<TPage>;

// The client's kinds of recipients of a document; the system names none.
using TypeEmailDestinataire = int32_t;

struct TypeDestinataireDocument
{
  TypeEmailDestinataire Genre = 0;
  uint32_t NumeroDestinataire = 0;
  std::string Nom;
  std::string Prenom;
  std::string Civilite;
  std::string Nom2;
  std::string Prenom2;
  std::string Civilite2;
  bool EnvoyerMail = false;
  std::string AdresseMail;
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  std::string Ville;
  std::string Province;
  std::string Pays;
  int32_t Rang = 0;
  bool Destinataire2AAfficherEnPremier = false;
};

VN_ENUMERATION(TypeChoixNotation, TousLesDevoirs, AnneeComplete, NotationParDefaut, EntreDates, ParPeriode);

// What the printable source printed, for the client that files the document.
struct TypeInfosSourceImprimable
{
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroCalendrier = 0;
  uint32_t NumeroPeriodeNotation = 0;
  TypeChoixNotation ChoixNotation = TousLesDevoirs;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  uint32_t NumeroResponsable1 = 0;
  uint32_t NumeroResponsable2 = 0;
  uint32_t NumeroMaquetteSignatureElectronique = 0;
  int32_t RangClasseTri = 0;
  int32_t RangEleve = 0;
  int32_t RangResponsable = 0;
  int32_t RangImportance = 0;
  TypeDestinataireDocument DestinataireDocument;
};

// One recipient of a printed mailing.
struct TypeDestinataireImpressionCourrier
{
  TypeDestinataireImpressionCourrier() { FChampsMaileva.Initialiser(); }

  int32_t FGenreIndividu = -1;
  // The kind written out when it is not a standard one.
  std::string FStrGenreDestinataireCustom;
  std::string FNom;
  uint32_t FNumeroRessource = 0;
  // The person the document is about.
  std::string FNomCible;
  std::string FNomClasseCible;
  uint32_t FNumeroEleveCible = 0;
  bool FEnvoyeParMail = false;
  uint32_t FNumeroSupport = 0;
  bool FPremierePagePaysage = false;
  TDestinataire* FDestinatairePublipostage = nullptr;  // weak
  TypeInfosSourceImprimable FInfoSourceImprimable;
  TypeDestinataireMaileva FChampsMaileva;

  // The same recipient: the custom kind, the source and the postal fields are left out, so that
  // two pages of one letter compare equal whatever their postal details.
  static bool Equals(const TypeDestinataireImpressionCourrier& A, const TypeDestinataireImpressionCourrier& B);
  void SetChampsMaileva(const TypeDestinataireMaileva& AChamps) { FChampsMaileva = AChamps; }
};

// A plain vector: the system's list tracks whether it is sorted, and recipients have no order.
using TypeListeDestinatairesCourrier = std::vector<TypeDestinataireImpressionCourrier>;

class TDocument
{
public:
  // The empty GUID gives no source identifier.
  explicit TDocument(const TGUID& AIdSource);

  const std::string& Nom() const { return FNom; }
  void SetNom(const std::string& AValeur) { FNom = AValeur; }
  bool AvecCadreAdresse() const { return FAvecCadreAdresse; }
  void SetAvecCadreAdresse(bool AValeur) { FAvecCadreAdresse = AValeur; }
  const TypeEnsemblePages& Pages() const { return FPages; }
  const TypeEnsemble<TGUID>& IdsSource() const { return FIdsSource; }
  const TypeListeDestinatairesCourrier& Destinataires() const { return FDestinataires; }
  void SetDestinataires(const TypeListeDestinatairesCourrier& AValeur) { FDestinataires = AValeur; }

  // False, and nothing added, for a number already there.
  bool AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation);
  void AddGuid(const TGUID& AIdSource);
  void ViderPages() { FPages.Vider(); }
  // The name as a file name.
  std::string NomEnAscii() const;

private:
  std::string FNom;
  bool FAvecCadreAdresse = false;
  TypeEnsemblePages FPages;
  TypeEnsemble<TGUID> FIdsSource;
  TypeListeDestinatairesCourrier FDestinataires;
};

// The documents of one run, in order of creation, and one more that holds every page.
class TListeDocuments
{
public:
  TListeDocuments();

  int32_t Count() const { return static_cast<int32_t>(FListeDocuments.size()); }
  const TDocument& DocumentUnique() const { return *FDocumentUnique; }
  // 1 once a page was added, 0 before.
  int32_t NumeroPremierePage() const { return FNumeroPremierePage; }
  int32_t NumeroDernierePage() const { return FNumeroDernierePage; }

  // Keeps the document of all pages, emptied.
  void Clear();
  // The page joins the document of that name (trimmed, case-sensitive; a blank name is
  // "DocumentSansNom"), created when missing; the last page added decides the document's
  // recipients and address frame. False when any document holds that page number already.
  bool AjouterPage(const std::string& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation, bool AAvecCadreAdresse,
                   const TypeListeDestinatairesCourrier& ADestinataire, const TGUID& AIdSource);
  int32_t NombrePagesTotal() const;
  // The page count of the last document created, 0 without documents.
  int32_t NombrePagesDocumentCourant() const;
  // Nullptr outside 0 to Count() - 1.
  TDocument* GetValeur(int32_t AIndex) const;

private:
  std::vector<std::unique_ptr<TDocument>> FListeDocuments;
  std::unique_ptr<TDocument> FDocumentUnique;
  int32_t FNumeroPremierePage = 0;
  int32_t FNumeroDernierePage = 0;
};
