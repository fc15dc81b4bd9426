/*
 * Gives report tests scripted doubles: public fields set what a source, printable, target or
 * report does, and others record what the engine asked of it. A printable reaches its current
 * source through SourceImprimable() and writes that source's name in its rows and document names.
 * The target hands out recording surfaces of one fixed size, so page breaks depend on row heights
 * and not on a printer. Sources, printables and targets may share one TCompteurs, to which their
 * destructors add, so the counters must outlive them.
 */
#pragma once
// Small printables, sources, targets and a report whose page composition is the least that
// lets the engine run: one page per printable and source, one row per element. The report
// tests and the page screenshot share them.
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"

namespace essai_rapport
{
// Pixels, at the 96 dots per inch of TCibleEssai. 300 / 24 = 12.5, so a sheet holds at most twelve
// whole rows of the default height.
inline constexpr int LargeurPage = 400, HauteurPage = 300, HauteurLigne = 24;

// Counts frees, so that a test sees each object freed once.
struct TCompteurs
{
  int ImprimablesLiberes = 0;
  int SourcesLiberees = 0;
  int CiblesLiberees = 0;
};

// The name is all that tells two sources apart in printed rows and document names, so a test with
// several sources should give them different names.
class TSourceEssai : public TSourceImprimable
{
  VN_CLASSE(TSourceEssai, TSourceImprimable)
public:
  explicit TSourceEssai(std::string ANom, TCompteurs* ACompteurs = nullptr) : Nom(std::move(ANom)), FCompteurs(ACompteurs) {}
  ~TSourceEssai() override
  {
    // Counters are optional; with null the source is freed without being counted.
    if (FCompteurs)
      ++FCompteurs->SourcesLiberees;
  }
  std::string Nom;

private:
  TCompteurs* FCompteurs;  // weak
};

// Addressed to one recipient; accepts the kinds it is given.
class TSourceCourrierEssai : public TSourceEssai, public ISourceImprimableCourrier
{
  VN_CLASSE(TSourceCourrierEssai, TSourceEssai, ISourceImprimableCourrier)
public:
  TSourceCourrierEssai(std::string ANom, std::set<TypeCibleRapport> AAcceptees, TCompteurs* ACompteurs = nullptr)
      : TSourceEssai(std::move(ANom), ACompteurs), Acceptees(std::move(AAcceptees))
  {}
  bool AccepteCible(TypeCibleRapport ATypeCible, std::vector<TypeRefusDestinataire>& ARefus) override
  {
    // The kind is logged before the answer, refusals and repeats included, so a test can check the
    // order and number of the questions. A refusal adds no reason to ARefus.
    Demandees.push_back(ATypeCible);
    if (Journal)
      Journal->push_back(ATypeCible);
    // An empty set refuses every kind.
    return Acceptees.count(ATypeCible) > 0;
  }
  void GetDestinataire(TypeDestinataireImpressionCourrier& ADestinataire) override { ADestinataire.FNom = Nom; }
  TObject* GetObjet() override { return Objet; }

  std::set<TypeCibleRapport> Acceptees;
  std::vector<TypeCibleRapport> Demandees;
  // Outlives the source, which a launch frees.
  std::vector<TypeCibleRapport>* Journal = nullptr;  // weak
  // GetObjet returns null until a test sets this; the source never frees it.
  TObject* Objet = nullptr;  // weak
};

class TSourceDestinatairesEssai : public TSourceEssai, public ISourceImprimableDestinataires
{
  VN_CLASSE(TSourceDestinatairesEssai, TSourceEssai, ISourceImprimableDestinataires)
public:
  using TSourceEssai::TSourceEssai;
  void GetDestinataires(TypeListeDestinatairesCourrier& ADestinataires) override
  {
    // Adds to the list without clearing it: two names given to a list that already holds one entry
    // leave three.
    for (const std::string& LNom : NomsDestinataires) {
      ADestinataires.emplace_back();
      ADestinataires.back().FNom = LNom;
    }
  }
  bool AccepteCible(TypeCibleRapport ATypeCible, std::vector<TypeRefusDestinataire>& ARefus) override { return true; }
  std::vector<std::string> NomsDestinataires;
};

// Prints NombreElements rows of text ("<title> <source> n"), one block of the free width each;
// the document is named after the source unless a name is given.
class TImprimableEssai : public TImprimable
{
  VN_CLASSE(TImprimableEssai, TImprimable)
public:
  TImprimableEssai(TRapport* ARapport, std::string ATitre, int ANombreElements = 3, TCompteurs* ACompteurs = nullptr)
      : TImprimable(ARapport), Titre(std::move(ATitre)), NombreElements(ANombreElements), FCompteurs(ACompteurs)
  {
    FOptions = std::make_unique<TOptionsImprimable>();
  }
  ~TImprimableEssai() override
  {
    if (FCompteurs)
      ++FCompteurs->ImprimablesLiberes;
  }

  bool ImprimerBloc(TBlocImpression& ABloc, bool AEnDebutDePage) override
  {
    // Progress moves before the failure and no-drawing checks, so an element that throws or draws
    // nothing still counts as one step.
    Rapport()->Progresser(1);
    // Tested first, so this exception wins when both fields name the same element. The next one is
    // a plain standard exception, which lets tests tell a reported print error from an unexpected
    // failure.
    if (FElement == ElementEnErreur)
      throw EExceptionImpressionErreur("Élément déjà signalé");
    if (FElement == ElementEnPanne)
      throw std::runtime_error("panne de l'imprimable");
    // SansDessin holds for every source, SansDessinPour for the listed ones. The element returns
    // false and is not added to Dessines.
    if (SansDessin || SansDessinPour.count(SourceImprimable()))
      return false;
    const TRect LLigne = ABloc.Rect();
    // Right > 0 is the whole test for a rectangle having been given. The reservation goes to the
    // report's last page, once for each block that opens a page.
    if (AEnDebutDePage && NumeroReserve.Right > 0)
      Rapport()->ReservationRectsNumeroPage()->Reserver(Rapport()->NumeroDernierePage(), NumeroReserve);
    // Depends on the element and not on the page: the mark comes back after Reinitialiser, but not
    // on a following page of the same pass.
    if (FElement == 0 && MarqueCoin) {
      // The text below leaves the brush clear, so it must be made solid again before the fill.
      ABloc.Canvas()->Brush().SetStyle(bsSolid);
      ABloc.Canvas()->Brush().SetColor(clBlack);
      ABloc.Canvas()->FillRect({LLigne.Left, LLigne.Top, LLigne.Left + 10, LLigne.Top + 10});
    }
    ABloc.Canvas()->Font().SetName("DejaVu Sans");
    ABloc.Canvas()->Font().SetHeight(-HauteurPolice);
    ABloc.Canvas()->Font().SetColor(clBlack);
    // A clear brush keeps the text from painting a background over the corner mark.
    ABloc.Canvas()->Brush().SetStyle(bsClear);
    // Rows are numbered from one, while Dessines keeps the index from zero: the third row of
    // "Bilan" for source "A" reads "Bilan A 3" and records 2.
    EcrireTexteDansMarges(*ABloc.Canvas(), LLigne, Titre + " " + NomSource() + " " + std::to_string(FElement + 1), taLeftJustify, taCenter,
                          true, "...");
    Dessines.push_back(FElement);
    return true;
  }
  TSize GetTailleBloc(bool AEnDebutDePage, bool AModeRenvois, TypeOptionsBlocImp& AOptions) override
  {
    AOptions = {obiNonAdaptatif};
    // One column over the free width, with the same height at the top of a page or lower down. A
    // larger HauteurRangee is the way to force page breaks.
    return {Rapport()->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, HauteurRangee};
  }
  void ElementSuivant() override
  {
    ++FElement;
    // Unlike FElement, this total is not put back by Reinitialiser: two complete passes over three
    // elements leave 6 here and 3 in FElement.
    ++ElementsPasses;
  }
  // With no elements the printable is finished before its first row.
  bool EstTermine() override { return FElement >= NombreElements; }
  void Reinitialiser() override { FElement = 0; }
  void DebuterImpression(TSourceImprimable* ASource) override
  {
    TImprimable::DebuterImpression(ASource);
    Sources.push_back(ASource);
    // Overwritten at each start, so a test reads the state of the last one.
    ConvertisseurPendantDebut = ConvertisseurCourant() != nullptr;
  }
  // Comparing this count with the size of Sources shows whether each start had its end.
  void TerminerImpression() override { ++Terminaisons; }
  void GetNomDocument(int ANumeroPage, std::string& ANom) override
  {
    // A name given for the source comes first, then NomDocument, then title and source. With {"A":
    // "Bilan"} and NomDocument "Lot", source A gives "Bilan" and source B gives "Lot". The page
    // number plays no part.
    if (const auto i = NomsParSource.find(NomSource()); i != NomsParSource.end())
      ANom = i->second;
    else
      ANom = NomDocument.empty() ? Titre + " " + NomSource() : NomDocument;
  }
  bool AccepteSource(TSourceImprimable* ASource) override { return Refusees.count(ASource) == 0; }
  void ChargerModeles() override
  {
    ++Chargements;
    FModelePied = ModelePiedACharger;
  }

  int Element() const { return FElement; }
  std::string NomSource() const
  {
    // The cast gives null both for no source and for a source of another class, so either case
    // reads "sans source".
    auto* LSource = dynamic_cast<TSourceEssai*>(SourceImprimable());
    return LSource ? LSource->Nom : "sans source";
  }

  std::string Titre;
  int NombreElements;
  // Index from zero of the element that throws: 1 lets the first row print and fails on the
  // second. FElement never goes below zero, so -1 means none.
  int ElementEnErreur = -1;
  int ElementEnPanne = -1;
  int HauteurRangee = HauteurLigne;
  int HauteurPolice = 14;
  bool SansDessin = false;
  std::set<TSourceImprimable*> SansDessinPour;  // weak
  // Where the number of each page goes (reserved on its first row); none when empty.
  TRect NumeroReserve{};
  // A black square at the first row's corner.
  bool MarqueCoin = false;
  std::string NomDocument;
  std::map<std::string, std::string> NomsParSource;
  std::vector<int> Dessines;
  int ElementsPasses = 0;
  int Terminaisons = 0;
  int Chargements = 0;
  bool ConvertisseurPendantDebut = false;
  // Sources may be freed by the launch, so compare these pointers afterwards but do not follow
  // them.
  std::vector<TSourceImprimable*> Sources;  // weak
  std::set<TSourceImprimable*> Refusees;  // weak
  IPtr<IModeleEntetePied> ModelePiedACharger;

private:
  int FElement = 0;
  TCompteurs* FCompteurs;  // weak
};

// Records the pages it sends; 96 dots per inch.
class TCibleEssai : public TCibleRapport
{
  VN_CLASSE(TCibleEssai, TCibleRapport)
public:
  explicit TCibleEssai(TRapport* ARapport, TCompteurs* ACompteurs = nullptr) : TCibleRapport(ARapport), FCompteurs(ACompteurs) {}
  ~TCibleEssai() override
  {
    if (FCompteurs)
      ++FCompteurs->CiblesLiberees;
  }
  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCible>(); }
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override
  {
    // The resolution is set by hand, so unit conversion needs no printer and gives the same result
    // on every machine.
    auto LConvertisseur = std::make_unique<TConvertisseurUnitesImp>(ghcManuel);
    LConvertisseur->SetPixelsPerInchPrinter({96, 96});
    return LConvertisseur;
  }
  std::unique_ptr<TSurfaceEnregistrement> NouvellePage() override
  {
    return std::make_unique<TSurfaceEnregistrement>(LargeurPage, HauteurPage);
  }
  // The whole sheet is printable.
  void GetTailleFeuille(TSize& ATaille) override
  {
    // The report's page size is set along with the sheet. GetTaillePage and NouvellePage use the
    // same two constants and must change with them.
    ATaille = {LargeurPage, HauteurPage};
    Rapport()->SetTaillePage(ATaille);
  }
  TSize GetTaillePage() override { return {LargeurPage, HauteurPage}; }
  void PreparerGeneration() override { ++Preparations; }
  void LibererGeneration() override { ++Liberations; }
  bool Lancer() override
  {
    // Recorded even when ResultatLancer is false. PagesEnvoyees gains one entry per launch, while
    // DocumentsEnvoyes keeps the last count only.
    PagesEnvoyees.push_back(Rapport()->NumeroDernierePage());
    DocumentsEnvoyes = Documents().Count();
    return ResultatLancer;
  }

  int Preparations = 0;
  int Liberations = 0;
  std::vector<int> PagesEnvoyees;
  int DocumentsEnvoyes = 0;
  bool ResultatLancer = true;

private:
  TCompteurs* FCompteurs;  // weak
};

// A mail target that may send later.
class TCibleMailEssai : public TCibleEssai, public IOptionsCibleMail, public ICibleAvecEnvoiDiffere
{
  VN_CLASSE(TCibleMailEssai, TCibleEssai, IOptionsCibleMail, ICibleAvecEnvoiDiffere)
public:
  using TCibleEssai::TCibleEssai;
  // Points to a member, so it is valid as long as the target lives and must not be freed by the
  // caller.
  TOptionsCibleMail* GetOptionsMail() override { return &OptionsMail; }
  void DemarrerEnvoi(const IPtr<IProgression>& AProgression) override { ++EnvoisDemarres; }
  void EnvoyerDocuments(const std::string& AUtilisateur, TypeDocumentsArchives& ADocuments) override {}
  TOptionsCibleMail OptionsMail;
  int EnvoisDemarres = 0;
};

// The report's composition, with archives of a chosen size and a count of the sources printed.
class TRapportEssai : public TRapport
{
  VN_CLASSE(TRapportEssai, TRapport)
public:
  std::unique_ptr<TBytesStream> GenererStreamPDFDocument(const TDocument& ADocument, bool APourArchivage) override
  {
    // The archive holds TailleArchive zero bytes whatever the document, so tests on archive size
    // need no real PDF.
    return std::make_unique<TBytesStream>(std::vector<uint8_t>(TailleArchive));
  }
  void TraiterDocumentsArchives(TypeDocumentsArchives& ADocuments) override
  {
    std::vector<std::string> LLot;
    // Names are copied, so the lots stay readable once the documents are gone. Each call adds one
    // lot, even an empty one.
    for (const auto& LDocument : ADocuments)
      LLot.push_back(LDocument.second->Nom());
    Lots.push_back(LLot);
  }
  bool EstImpressionArchivee() override { return Archivee; }
  using TRapport::ReinitialiserPositions;
  // A free area of its own, for the block flow.
  void DefinirZone(TPoint AOrigine, TSize ATaille)
  {
    // The area is set first and the positions reset last, so that no position from the former area
    // is used in the new one.
    FOriginePage = AOrigine;
    FTaillePage = ATaille;
    ReinitialiserPositions();
  }

  size_t TailleArchive = 16;
  bool Archivee = false;
  std::vector<std::vector<std::string>> Lots;
  int SourcesImprimees = 0;

protected:
  bool ImprimerSource(TSourceImprimable* ASource, TEtatImpressionSource& AEtat) override
  {
    // Counted before the base class prints, so a source whose printing fails or throws is
    // included.
    ++SourcesImprimees;
    return TRapport::ImprimerSource(ASource, AEtat);
  }
};
}  // namespace essai_rapport
