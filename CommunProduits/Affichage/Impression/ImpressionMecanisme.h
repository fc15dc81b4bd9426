#pragma once
// The report engine: a report (TRapport) prints the cross product of its printable sources (one
// unit of data each: a recipient, an entity) and its printables (layouts that fill print blocks
// element after element), records the pages, and hands them to its current target, which sends
// them (printer, PDF files, postal mail). The targets a caller offers are kept by kind in a
// TListeCibleRapport.
//
//   TRapportBulletins LRapport;                       // a report with its page composition
//   Creer<TImprimableBulletin>(&LRapport);            // registers itself with the report
//   LRapport.AjouterSourceImprimable(Creer<TSourceEleve>(LEleve));
//   LRapport.ListeCibles()->AjouterCible(LCiblePdf, impCiblePDF);
//   LRapport.SetCibleRapport(LCiblePdf, impCiblePDF);
//   LRapport.Lancer();
//
// One converter of units (ConvertisseurCourant) serves the whole engine while a report
// generates, so one report generates at a time: another report's generation is refused.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionBloc.h"
#include "CommunProduits/Affichage/Impression/ImpressionDocument.h"
#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "CommunProduits/Affichage/Impression/ImpressionUtil.h"
#include "CommunProduits/Affichage/Impression/Type_RefusDestinataire.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Dessin/Surfaces.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Guid.h"

VN_RESOURCESTRING(ImpressionMecanisme_RS_InterruptionUtilisateur, "Interruption impression utilisateur");
VN_RESOURCESTRING(ImpressionMecanisme_RS_CreationArchives, "Création des archives...");
VN_RESOURCESTRING(ImpressionMecanisme_RS_TitreProgression, "Impression en cours...");
VN_RESOURCESTRING(ImpressionMecanisme_RS_SansCible, "Aucune sortie n'est choisie pour cette impression.");
VN_RESOURCESTRING(ImpressionMecanisme_RS_BlocVerrouille, "Bloc verrouillé demandé pour impression");
VN_RESOURCESTRING(ImpressionMecanisme_RS_SansPage, "La sortie choisie n'a pas pu créer de page.");
VN_RESOURCESTRING(ImpressionMecanisme_RS_NomEditeurCopyright, "Varneth");

class TRapport;
class TImprimable;
class TCibleRapport;

// Raised by a printable (or the name simulator) to drop the current source: the report keeps
// the message and goes on with the next source.
VN_DECLARER_EXCEPTION(EAbortImpressionSource, EAbortImpression);

// Printable sources ------------------------------------------------------------------------------

// Owned by the report that prints it (its source list frees it).
class TSourceImprimable : public TObjetInterfacable
{
  VN_CLASSE(TSourceImprimable, TObjetInterfacable)
public:
  TSourceImprimable() : TObjetInterfacable(false), FIdentifiant(TGUID::Nouveau()) {}

  // The first printable of this source starts on a new page.
  bool FNouvellePage = true;
  // Set by the engine: the first printable of this source printed in landscape.
  bool FPremierePagePaysage = false;
  // Names the source in the report's filter and in the documents.
  TGUID FIdentifiant;
};

// A source addressed to one mailing recipient.
struct ISourceImprimableCourrier : IInterface
{
  VN_IID(ISourceImprimableCourrier, "{73F08592-4621-4711-9FDF-5F9F83142054}");
  // Whether this source can go to that kind of output; the refusals explain a no.
  virtual bool AccepteCible(TypeCibleRapport ATypeCible, std::vector<TypeRefusDestinataire>& ARefus) = 0;
  virtual void GetDestinataire(TypeDestinataireImpressionCourrier& ADestinataire) = 0;
  // The object behind the source, which the report adopts as a source after a launch when it is
  // one: it must outlive the source (never the source itself).
  virtual TObject* GetObjet() = 0;
};

// A source with a list of recipients.
struct ISourceImprimableDestinataires : IInterface
{
  VN_IID(ISourceImprimableDestinataires, "{7CF0A12C-7956-4415-A978-D69937529071}");
  virtual void GetDestinataires(TypeListeDestinatairesCourrier& ADestinataires) = 0;
  virtual bool AccepteCible(TypeCibleRapport ATypeCible, std::vector<TypeRefusDestinataire>& ARefus) = 0;
};

// Printables ---------------------------------------------------------------------------------------

// What a printable asks of each block. 4 and 5 are kinds the engine does not read: they keep the
// others on their stored bits.
VN_ENUMERATION(TypeOptionBlocImp, obiNouvellePage, obiForceAGauche, obiNonAdaptatif, obiHauteurMinimale, obiNonLu4, obiNonLu5, obiIgnorer);
using TypeOptionsBlocImp = TEnsemble<TypeOptionBlocImp>;

// A page-header or page-footer model that printables may hold.
struct IModeleEntetePied : IInterface
{
  VN_IID(IModeleEntetePied, "{3F51CA1D-5EF3-4831-8451-65A998F9EBB4}");
  virtual int HauteurPourLargeur(TCanvas& ACanvas, int ALargeur) = 0;
  virtual void Dessiner(TCanvas& ACanvas, const TRect& ARect) = 0;
  virtual void AffecterContexte(const IPtr<IInterface>& AContexte) = 0;
  // Compared with the model numbers of the printable options.
  virtual uint32_t GetIdentifiant() = 0;
};

// A printable that hands a context object to its models.
struct IContexteImprimable : IInterface
{
  VN_IID(IContexteImprimable, "{EA42BE3B-B077-43CC-B5C6-5800E58856BE}");
  virtual IPtr<IInterface> GetContexte() = 0;
};

// The layout of one kind of page content, bound to one source at a time. Concrete printables
// create their options in their constructor; the report frees them.
class TImprimable : public TObjetInterfacable
{
  VN_CLASSE(TImprimable, TObjetInterfacable)
public:
  // Registers itself with the report (once).
  explicit TImprimable(TRapport* ARapport);
  ~TImprimable() override;
  void BeforeDestruction() override;

  TRapport* Rapport() const { return FRapport; }
  TOptionsImprimable* Options() const { return FOptions.get(); }
  TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
  // Nil ends the binding.
  void SetSourceImprimable(TSourceImprimable* ASource) { FSourceImprimable = ASource; }
  bool EnSimulation() const { return FEnSimulation; }
  void SetEnSimulation(bool AValeur) { FEnSimulation = AValeur; }
  bool EnDebutImpression() const { return FEnDebutImpression; }
  void SetEnDebutImpression(bool AValeur) { FEnDebutImpression = AValeur; }
  const IPtr<IModeleEntetePied>& ModeleEnteteEtablissement() const { return FModeleEnteteEtablissement; }
  const IPtr<IModeleEntetePied>& ModelePied() const { return FModelePied; }

  // True when something was drawn.
  virtual bool ImprimerBloc(TBlocImpression& ABloc, bool AEnDebutDePage) = 0;
  virtual void ChargerModeles() {}
  virtual bool ModelesModifies();
  virtual int HauteurMinimale(TBlocImpression& ABloc) { return 0; }
  virtual void ImprimerRenvois(TBlocImpression& ABloc, bool ATousLesRenvois) {}
  virtual TSize GetTailleBloc(bool AEnDebutDePage, bool AModeRenvois, TypeOptionsBlocImp& AOptions);
  virtual void GetPlage(int& ADebut, int& AFin)
  {
    ADebut = 0;
    AFin = 1;
  }
  virtual void Preparer() {}
  virtual void DebuterImpression(TSourceImprimable* ASource);
  virtual void Reinitialiser() {}
  virtual void TerminerImpression() {}
  virtual void ElementSuivant() = 0;
  virtual bool EstTermine() { return true; }
  virtual bool RenvoisEnAttente() { return false; }
  virtual bool DoitImprimerRenvois();
  // Whether the report's footer lines may be drawn on this printable's pages.
  virtual bool AvecPiedDePage() { return true; }
  // Draws what goes at the top of each page and shrinks the free area accordingly.
  virtual void ReserverEntetePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille) {}
  virtual void GetZoneReservee(TRect& ARect) { ARect = TRect{}; }
  virtual void Finaliser() {}
  // The child tree "OptionsImprimable" must exist.
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes);
  virtual void PreparerModeles();
  virtual void ApresPreparerModeles() {}
  // The name of the document that page belongs to.
  virtual void GetNomDocument(int ANumeroPage, std::string& ANom) { ANom.clear(); }
  virtual void GetTexteComplementaire(std::string& ATexte) { ATexte.clear(); }
  // The orientation the report had when the run started.
  virtual TPrinterOrientation GetOrientation();
  // The pages carry an address frame (window envelope).
  virtual bool AvecCadreAdresse() { return false; }
  virtual bool AccepteSource(TSourceImprimable* ASource) { return true; }
  virtual bool AvecCadreAdresseDocument() { return AvecCadreAdresse(); }

  bool ResteAImprimer();
  int HauteurPiedPersonnalise(TCanvas& ACanvas, int ALargeur);
  void DessinerPiedPersonnalise(TCanvas& ACanvas, const TRect& ARect);
  // Shrunk by the text margins; an edge never passes the opposite one.
  TRect RectSansMarges(const TRect& ARect, bool AHorizontal, bool AVertical) const;
  // Nothing when the margins leave no room.
  void EcrireTexteDansMarges(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignHoriz, TAlignment AAlignVert,
                             bool ACouperSiDepasse, const std::string& ATexteCoupure);

protected:
  // Released before the models are loaded again.
  void LibererModeles();
  std::unique_ptr<TOptionsImprimable> FOptions;
  IPtr<IModeleEntetePied> FModeleEnteteEtablissement;
  IPtr<IModeleEntetePied> FModelePied;

private:
  bool FEnSimulation = false;
  TRapport* FRapport;  // weak: the report owns the printable
  TSourceImprimable* FSourceImprimable = nullptr;  // weak
  bool FEnDebutImpression = false;
};

// Gives the name the printable would give the first page of a source, without printing: how
// the report estimates the number of documents of a run.
class TSimulateurNomImprimableAvantLancement : public TObject
{
  VN_CLASSE(TSimulateurNomImprimableAvantLancement, TObject)
public:
  TSimulateurNomImprimableAvantLancement(TImprimable* AImprimable, TSourceImprimable* ASourceImprimable)
      : FImprimable(AImprimable), FSourceImprimable(ASourceImprimable)
  {}
  // EAbortImpressionSource (empty message) when the printable refuses the source.
  std::string SimulerNomDocument();

private:
  TImprimable* FImprimable;  // weak
  TSourceImprimable* FSourceImprimable;  // weak
};

// Targets ---------------------------------------------------------------------------------------

// Archived documents, one PDF stream each (owned), in the order of the documents.
using TypeDocumentsArchives = std::vector<std::pair<std::unique_ptr<TBytesStream>, TDocument*>>;

// A target that sends after the report has archived the documents (the postal-mail one).
struct ICibleAvecEnvoiDiffere : IInterface
{
  VN_IID(ICibleAvecEnvoiDiffere, "{EC70A67B-A4C2-44F3-AD1E-E60D2E8C335C}");
  virtual void DemarrerEnvoi(const IPtr<IProgression>& AProgression) = 0;
  virtual void EnvoyerDocuments(const std::string& AUtilisateur, TypeDocumentsArchives& ADocuments) = 0;
};

// The options of a target that sends by mail: how a recipient who cannot take mail is served.
class TOptionsCibleMail : public TOptionsCibleAvecProtectionPDF
{
public:
  // 0: not at all; 1 and 2: printed; 3 and 4: by postal mail.
  uint8_t ModeEnvoiMail = 0;
};

struct IOptionsCibleMail : IInterface
{
  VN_IID(IOptionsCibleMail, "{6A349EF7-888B-49B8-B25B-6A3A0102F92F}");
  // Weak: the target keeps them.
  virtual TOptionsCibleMail* GetOptionsMail() = 0;
};

// Where a report's pages go: it creates the page recordings at its size and resolution, knows
// the sheet and what cannot be printed of it, files every finished page into its documents, and
// sends the pages when the report launches it. Created with Creer (its options come from the
// class's CreerOptions once it is built).
class TCibleRapport : public TObjetInterfacable
{
  VN_CLASSE(TCibleRapport, TObjetInterfacable)
public:
  explicit TCibleRapport(TRapport* ARapport)
      : TObjetInterfacable(false), FRapport(ARapport), FDocuments(std::make_unique<TListeDocuments>())
  {}
  void AfterConstruction() override;

  TRapport* Rapport() const { return FRapport; }
  TOptionsCible* Options() const { return FOptions.get(); }
  TListeDocuments& Documents() const { return *FDocuments; }
  // Laid out for the postal service: the four non-printable margins become the report's
  // postal margin.
  void SetEnvoiMaileva(bool AValeur);

  virtual std::unique_ptr<TOptionsCible> CreerOptions() = 0;
  // The physical sheet in device pixels; a target may set the report's TaillePage to its
  // printable area.
  virtual void GetTailleFeuille(TSize& ATaille) {}
  // Undoes what PreparerGeneration changed (the report releases its pages).
  virtual void LibererGeneration() {}
  virtual TSize GetTaillePage() { return TSize{}; }
  virtual void PageTerminee(int ANumeroPage);
  virtual bool EstEnvoiMaileva() { return FEnvoiMaileva; }
  virtual void LireOptions(const TProprietes& AProprietes) { FOptions->LireProps(AProprietes); }
  virtual void EcrireOptions(TProprietes& AProprietes) { FOptions->EcrireProps(AProprietes); }
  virtual std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur();
  // A new page recording; none by default.
  virtual std::unique_ptr<TSurfaceEnregistrement> NouvellePage() { return nullptr; }
  // The engine does not call it.
  virtual void Actualiser() {}
  // Takes the device's current settings into the options.
  virtual void LireParametresPeripherique(bool& AFormatChange) { AFormatChange = false; }
  virtual void PreparerGeneration() {}
  virtual void DefinirOrientation(TPrinterOrientation AOrientation) {}
  virtual void GenererApercu();
  virtual void LibererApercu();
  // True when the pages were sent.
  virtual bool Lancer() = 0;
  virtual bool EstNoirEtBlanc() { return false; }
  virtual bool AvecLisibiliteNoirEtBlanc() { return false; }

protected:
  TRapport* FRapport;  // weak
  std::unique_ptr<TOptionsCible> FOptions;
  std::unique_ptr<TListeDocuments> FDocuments;
  bool FEnvoiMaileva = false;
};

// The targets a caller offers, one per kind, owned.
class TListeCibleRapport : public TObject
{
  VN_CLASSE(TListeCibleRapport, TObject)
public:
  TListeCibleRapport() = default;
  ~TListeCibleRapport() override { Vider(); }
  TListeCibleRapport(const TListeCibleRapport&) = delete;
  TListeCibleRapport& operator=(const TListeCibleRapport&) = delete;
  void Vider();
  // Frees the target that kind had.
  void AjouterCible(TCibleRapport* ACible, TypeCibleRapport ATypeCible);
  // Nil for impCibleAucune and for a kind without a target.
  TCibleRapport* GetCibleRapport(TypeCibleRapport ATypeCible) const;

private:
  std::array<TCibleRapport*, TBornesEnumeration<TypeCibleRapport>::Max + 1> FListe{};
};

// The report --------------------------------------------------------------------------------------

// What the composition of pages carries from one source to the next within a generation.
struct TEtatImpressionSource
{
  TBlocImpression* Bloc = nullptr;  // weak: the report's block while handed out
  bool DernierBlocDessine = true;
  bool PageVierge = true;
  bool ModeRenvois = false;
  bool DernierePageSupprimee = false;
};

// The report's lifecycle: sources and printables, generation of the pages once for a preview or
// a launch, the launch through the current target, archives, options and progress. The
// composition of pages (frame, blocks, header, footer, numbers) is given by the class that
// lays the pages out.
class TRapport : public TObject
{
  VN_CLASSE(TRapport, TObject)
public:
  // Above it a batch of archives goes to TraiterDocumentsArchives.
  static constexpr int64_t TailleLotArchives = 100'000'000;

  TRapport();
  ~TRapport() override;
  TRapport(const TRapport&) = delete;
  TRapport& operator=(const TRapport&) = delete;

  // The generation body; with APageVierge a single blank page.
  virtual void GenererContenu(bool APageVierge);
  // Receives a batch of archived documents.
  virtual void TraiterDocumentsArchives(TypeDocumentsArchives& ADocuments) {}
  virtual void CreerArchives();
  virtual void GenererPages();
  virtual bool EstImpressionArchivee() { return false; }
  // Every child tree must exist.
  virtual bool LireOptions(const TProprietes& AProprietes);
  // False when anything failed.
  virtual bool EcrireOptions(TProprietes& AProprietes);
  virtual double GetMargeMailevaEnCm() { return 1.3; }
  // Every field empty, false or zero.
  virtual TypeDestinataireMaileva GetChampsIndividuMaileva(const TypeDestinataireImpressionCourrier& ADestImpression, int ACategorie,
                                                           bool AAvecPays);
  // One document as a PDF stream, owned by the caller, written by a PDF-generation target that
  // takes the current target's settings (none of its protection for archiving).
  virtual std::unique_ptr<TBytesStream> GenererStreamPDFDocument(const TDocument& ADocument, bool APourArchivage);

  // The report owns the source; its index.
  int AjouterSourceImprimable(TSourceImprimable* ASourceImprimable);
  void ViderSourcesImprimable();
  const std::vector<TSourceImprimable*>& SourcesImprimable() const { return FSourcesImprimable; }
  std::vector<TGUID>& FiltresSourcesImprimable() { return FFiltresSourcesImprimableAPrendreEnCompte; }
  int NombreImprimables() const { return static_cast<int>(FImprimables.size()); }
  // Nil out of range.
  TImprimable* GetImprimable(int ANum) const;
  TImprimable* ImprimableCourant() const { return FImprimableCourant; }

  // The target is not owned.
  void SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport);
  void SetCibleRapport(TCibleRapport* ACibleRapport) { FCibleCourante = ACibleRapport; }
  TCibleRapport* GetCibleRapport() const { return FCibleCourante; }
  TypeCibleRapport GetTypeCibleRapport() const { return FTypeCibleCourante; }
  TListeCibleRapport* ListeCibles() const { return FListeCibles.get(); }
  void SetListeCibles(TObjetPossede<TListeCibleRapport> AListe) { FListeCibles = std::move(AListe); }

  // What the target's launch answers.
  bool Lancer();
  void LancerApercu();
  void LibererApercu();
  void ValiderGenerationPage();
  void LibererPages();
  // 0 as the last page: to the end.
  void SetRangePage(int APremierePage, int ADernierePage);
  // Counted from 1; nil above the page count.
  TSurfaceEnregistrement* GetPageApercu(int ANum) const;
  // Nil once the pages are validated.
  TCanvas* GetCanvasApercu(int ANum) const;
  int NombreDocumentEstime();
  int NumeroDernierePage() const { return static_cast<int>(FListePages.size()); }
  int NombrePagesApercu() const { return NumeroDernierePage(); }
  const std::vector<std::unique_ptr<TSurfaceEnregistrement>>& ListePages() const { return FListePages; }

  void InitProgression(uint32_t AMax);
  // Raises the user-interruption exception when the user asked to stop.
  void Progresser(uint32_t AVariation);
  void TitreInfoProgression(const std::string& ATextTitre);
  void MasquerProgression();
  void AfficherProgression();
  const IPtr<IProgression>& Progression() const { return FProgression; }
  void SetProgression(IPtr<IProgression> AProgression) { FProgression = std::move(AProgression); }

  // Refreshed from the default printer outside a generation.
  std::optional<TContexteResolution> GetPrinterHandle();
  void SetPrinterHandle(std::optional<TContexteResolution> AHandle) { FPrinterHandle = AHandle; }

  TOptionsRapport* Options() const { return FOptions.get(); }
  TReservationRectsNumeroPage* ReservationRectsNumeroPage() const { return FReservationRectsNumeroPage.get(); }
  TRepartiteurBloc* RepartiteurBloc() const { return FRepartiteurBloc.get(); }
  bool EstApercu() const { return FEstApercu; }
  void SetEstApercu(bool AValeur) { FEstApercu = AValeur; }
  bool EnCreationCourriersEnvoyes() const { return FEnCreationCourrierEnvoyes; }
  bool GenerationEnCours() const { return FGenerationEnCours; }
  TPrinterOrientation SauvegardeOrientation() const { return FSauvegardeOrientation; }
  TSize TaillePage() const { return FTaillePage; }
  void SetTaillePage(TSize AValeur) { FTaillePage = AValeur; }
  TSize TaillePapier() const { return FTaillePapier; }
  void SetTaillePapier(TSize AValeur) { FTaillePapier = AValeur; }
  TPoint OriginePage() const { return FOriginePage; }
  int PosLigneLibreY() const { return FPosLigneLibreY; }

  // The size of one of ANbBlocsX x ANbBlocsY cells of ATaille separated by the gutters (none
  // when nil).
  static TSize DecoupageRegulier(int ANbBlocsX, int ANbBlocsY, const TGouttieres* AGouttieres, const TSize& ATaille);
  TSize DecoupageRegulierDeLaPage(int ANbBlocsX, int ANbBlocsY, const TGouttieres* AGouttieres) const
  {
    return DecoupageRegulier(ANbBlocsX, ANbBlocsY, AGouttieres, FTaillePage);
  }

  // Registration of a printable, by its constructor and destructor.
  void AjouterImprimable(TImprimable* AImprimable);
  void RetirerImprimable(TImprimable* AImprimable);

  // Page composition: the next block of that size at the free position (gutters may be nil),
  // nil when it does not fit on the page; "Bloc verrouillé demandé pour impression" while
  // another is handed out.
  TBlocImpression* GetBloc(const TGouttieres* AGouttieres, const TSize& ATailleBloc, bool AForceAGauche);
  // ABloc becomes nil; a block left blank gives its place back.
  void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
  // The next row starts at the block's first free line.
  void AppliquerBlocAdaptatif(TBlocImpression& ABloc);
  void NouvellePage(bool APremierePage);
  void NouvellePageBlanche();
  // The buffer page of cut repetitions while one exists, else the last page's.
  TCanvas* CanevasCourant() const;
  // The right-hand text of the page header: date, page number within its document, base name.
  std::string TexteEnteteDroit() const;
  static std::string TexteNumeroPage(const TReservationRectsNumeroPage& AReservations, int ANumero, int ANombre);

protected:
  // The printables run over one source (nil: none); true when a block received content.
  virtual bool ImprimerSource(TSourceImprimable* ASource, TEtatImpressionSource& AEtat);
  void CalculerCadrePage();
  void PreparerPage();
  void TerminerPage();
  void AnnulerDernierePage();
  void FinaliserPage();
  void DessinerNumerosPages();
  void ReinitialiserPositions();

  // Draws the printable's current element into the block and steps past it: an error already
  // reported to the user leaves the element undrawn, any other ends the generation.
  bool ImprimerElement(TImprimable& AImprimable, TBlocImpression& ABloc, bool AEnDebutDePage);
  // Appends a page the target created.
  void AjouterPage(std::unique_ptr<TSurfaceEnregistrement> APage);
  void SetImprimableCourant(TImprimable* AImprimable) { FImprimableCourant = AImprimable; }
  TCibleRapport& Cible() const;
  TBlocImpression& Bloc() { return *FBloc; }

  std::vector<std::unique_ptr<TSurfaceEnregistrement>> FListePages;
  std::vector<TCanvasCairo*> FListeCanevasPages;  // weak: each page's, until validated
  TPoint FOriginePage{};
  TSize FTaillePage{};
  TSize FTaillePapier{};
  int FPosLigneLibreY = 0;
  bool FPremierePage = false;

private:
  bool SourceAcceptee(TSourceImprimable& ASource) const;
  void RemplacerSourcesParObjets(const std::vector<TObject*>& AObjets);
  void InstallerConvertisseur(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur);
  void TerminerGeneration(TPrinterOrientation AOrientation, TSize ATaillePapier);
  bool EstSansGeneration() const { return FTypeCibleCourante == impCibleICAL || FTypeCibleCourante == impCiblePublication; }

  std::unique_ptr<TBlocImpression> FBloc;
  std::unique_ptr<TReservationRectsNumeroPage> FReservationRectsNumeroPage;
  std::optional<TContexteResolution> FPrinterHandle;
  bool FGenerationEnCours = false;
  IPtr<IProgression> FProgression;
  std::vector<TImprimable*> FImprimables;  // weak: each printable removes itself when freed
  std::vector<TSourceImprimable*> FSourcesImprimable;  // owned
  std::vector<TGUID> FFiltresSourcesImprimableAPrendreEnCompte;
  bool FEnCreationCourrierEnvoyes = false;
  std::unique_ptr<TRepartiteurBloc> FRepartiteurBloc;
  TCibleRapport* FCibleCourante = nullptr;  // weak
  TypeCibleRapport FTypeCibleCourante = impCibleAucune;
  TObjetPossede<TListeCibleRapport> FListeCibles;
  std::unique_ptr<TOptionsRapport> FOptions;
  TImprimable* FImprimableCourant = nullptr;  // weak
  TPrinterOrientation FSauvegardeOrientation = poPortrait;
  bool FEstApercu = false;
  // The current converter, held for this report from a generation to the release of its pages.
  std::unique_ptr<TDetenteConvertisseur> FDetenteConvertisseur;

  // Page composition.
  void ImprimerImprimable(TImprimable& AImprimable, TSourceImprimable* ASource, bool APremier, TEtatImpressionSource& AEtat,
                          bool& AImprime);
  void DemanderBloc(TImprimable& AImprimable, TEtatImpressionSource& AEtat, TSize& ATaille, TypeOptionsBlocImp& AOptions);
  void PasserPageSuivante(TImprimable& AImprimable, TEtatImpressionSource& AEtat, TSize& ATaille, TypeOptionsBlocImp& AOptions);
  TSize RepartitionMassicotage() const;
  void DessinerEntete(TCanvas& ACanvas);
  void DessinerPied(TCanvas& ACanvas);
  bool FBlocEstReserve = false;
  // The buffer page of cut repetitions; its canvas is in use while FCanvasTampon is set.
  std::unique_ptr<TSurfaceEnregistrement> FMetafileTampon;
  TCanvasCairo* FCanvasTampon = nullptr;  // weak
  TPoint FOriginePourNouvellePage{};
  TSize FTaillePourNouvellePage{};
  int FHauteurReelPiedPage = 0;
  int FHauteurPiedDePagePersonnalise = 0;
  TPoint FPosBlocLibre{};
  TPoint FAnciennePosBlocLibre{};
  int FAnciennePosLigneLibreY = -1;
  TPoint FDernierePagePosBlocLibre{};
  int FDernierePagePosLigneLibreY = -1;
};
