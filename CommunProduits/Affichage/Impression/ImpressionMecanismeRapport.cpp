/*
 * Takes a report from its printables and sources to finished pages, then to the chosen target and
 * the archives. Lancer generates the pages if there are none yet, lets the target deliver them,
 * archives the documents when that is required, and frees everything whether or not it succeeded.
 * GenererContenu drives the generation source by source and turns an empty result into a precise
 * exception. Pages are owned by one list, while a second holds bare pointers to their canvases and
 * is emptied as soon as drawing is over. A target has to be set before a launch or a generation,
 * as Cible throws without one.
 */
#include <algorithm>
#include <set>

#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportGenerationPDF.h"
#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// How a source that refuses mail is served, by mail mode: the kind asked first, the kind asked
// next, and a column the engine does not read.
struct TRepliModeMail
{
  TypeCibleRapport Premiere;
  TypeCibleRapport Repli;
  int Troisieme;
};
// The mail mode is the index, so the order of the rows matters: mode 1 falls back on the printer,
// mode 3 on Maileva, mode 0 on nothing.
constexpr std::array<TRepliModeMail, 5> RepliModesMail{{
  {impCibleMail, impCibleAucune, 0},
  {impCibleMail, impCibleImprimante, 0},
  {impCibleMail, impCibleImprimante, 1},
  {impCibleMail, impCibleMaileva, 0},
  {impCibleMail, impCibleMaileva, 1},
}};

// The progress display's flag asked before archiving: the figures of the progress.
constexpr uint8_t BitProgressionArchives = 0x20;

// The first interface the source supports decides, and the second is not consulted after it. A
// source with neither accepts every target. The reasons for a refusal are collected but not passed
// on.
bool SourceAccepteCible(TSourceImprimable& ASource, TypeCibleRapport ATypeCible)
{
  std::vector<TypeRefusDestinataire> LRefus;
  IPtr<ISourceImprimableCourrier> LCourrier;
  if (Supports<ISourceImprimableCourrier>(InterfaceDeBase(&ASource), LCourrier))
    return LCourrier->AccepteCible(ATypeCible, LRefus);
  IPtr<ISourceImprimableDestinataires> LAvecListe;
  if (Supports<ISourceImprimableDestinataires>(InterfaceDeBase(&ASource), LAvecListe))
    return LAvecListe->AccepteCible(ATypeCible, LRefus);
  return true;
}

// Numbers start at 1: index 0 gives "Imprimable1". Options are read back by these names, so the
// printables must be in the same order as when they were written.
std::string NomNoeudImprimable(size_t AIndex) { return "Imprimable" + std::to_string(AIndex + 1); }

TProprietes& AjouterNoeud(TProprietes& AProprietes, const std::string& ANoeud)
{
  AProprietes.Ajouter(ANoeud, TypeValeurProp(std::make_unique<TProprietes>()));
  // Looked up again after the insertion so that the caller fills the node stored in the parent.
  return AProprietes.GetAvecException(ANoeud).EnProprietes();
}
}  // namespace

TRapport::TRapport()
    : FBloc(std::make_unique<TBlocImpression>()),
      FReservationRectsNumeroPage(std::make_unique<TReservationRectsNumeroPage>()),
      FRepartiteurBloc(std::make_unique<TRepartiteurBloc>()),
      FListeCibles(CreerPossede<TListeCibleRapport>()),
      FOptions(std::make_unique<TOptionsRapport>())
{
  FSauvegardeOrientation = FOptions->Orientation;
  // The graphical program's wait forms; a program without windows runs without progress.
  if (IPtr<IFabriqueProgression> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueProgression>(true))
    FProgression = LFabrique->Creer({VnPOAvecInterruption}, ImpressionMecanisme_RS_TitreProgression.Texte());
}

// The order matters: printables go before the sources they point to, and canvas pointers before
// the pages that own the canvases.
TRapport::~TRapport()
{
  FBloc.reset();
  // Each printable removes itself from the list as it goes.
  const std::vector<TImprimable*> LImprimables = FImprimables;
  for (TImprimable* LImprimable : LImprimables)
    LImprimable->Free();
  FImprimables.clear();
  ViderSourcesImprimable();
  FListeCanevasPages.clear();
  FListePages.clear();
  FOptions.reset();
  FDetenteConvertisseur.reset();
  FRepartiteurBloc.reset();
  FReservationRectsNumeroPage.reset();
  FListeCibles.reset();
}

// A printable already in the list is ignored, otherwise it would print each source twice.
void TRapport::AjouterImprimable(TImprimable* AImprimable)
{
  if (std::find(FImprimables.begin(), FImprimables.end(), AImprimable) == FImprimables.end())
    FImprimables.push_back(AImprimable);
}

void TRapport::RetirerImprimable(TImprimable* AImprimable)
{
  std::erase(FImprimables, AImprimable);
  // Without this the pointer to the current printable would outlive the object, and finishing a
  // page would use it.
  if (FImprimableCourant == AImprimable)
    FImprimableCourant = nullptr;
}

int TRapport::AjouterSourceImprimable(TSourceImprimable* ASourceImprimable)
{
  FSourcesImprimable.push_back(ASourceImprimable);
  return static_cast<int>(FSourcesImprimable.size()) - 1;
}

// Destroys the sources, so pointers to them are dead afterwards. The list is emptied first, so
// code run by a destruction finds no half-freed list.
void TRapport::ViderSourcesImprimable()
{
  const std::vector<TSourceImprimable*> LSources = std::exchange(FSourcesImprimable, {});
  for (TSourceImprimable* LSource : LSources)
    TObject::Detruire(LSource);
}

TImprimable* TRapport::GetImprimable(int ANum) const
{
  return ANum >= 0 && ANum < NombreImprimables() ? FImprimables[static_cast<size_t>(ANum)] : nullptr;
}

// The target is not owned here. Its type is stored beside it and tested on its own later, so both
// must describe the same target.
void TRapport::SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport)
{
  FCibleCourante = ACibleRapport;
  FTypeCibleCourante = ATypeCibleRapport;
}

TCibleRapport& TRapport::Cible() const
{
  if (!FCibleCourante)
    throw EExceptionImpression(ImpressionMecanisme_RS_SansCible.Texte());
  return *FCibleCourante;
}

// Launch ------------------------------------------------------------------------------------------

void TRapport::RemplacerSourcesParObjets(const std::vector<TObject*>& AObjets)
{
  // ViderSourcesImprimable destroys these sources; their addresses are kept for the comparison in
  // the loop.
  const std::vector<TSourceImprimable*> LAnciennes = FSourcesImprimable;
  ViderSourcesImprimable();
  for (TObject* LObjet : AObjets) {
    // A freed source, or one object given twice, cannot be taken.
    auto* LSource = LObjet && LObjet->Est<TSourceImprimable>() ? static_cast<TSourceImprimable*>(LObjet) : nullptr;
    if (!LSource || std::find(LAnciennes.begin(), LAnciennes.end(), LSource) != LAnciennes.end() ||
        std::find(FSourcesImprimable.begin(), FSourcesImprimable.end(), LSource) != FSourcesImprimable.end())
      continue;
    AjouterSourceImprimable(LSource);
  }
}

bool TRapport::Lancer()
{
  // Gathered before the generation, because they become the new sources once the current ones are
  // destroyed. Sources without the courier interface leave nothing behind.
  std::vector<TObject*> LObjets;  // weak
  for (TSourceImprimable* LSource : FSourcesImprimable) {
    IPtr<ISourceImprimableCourrier> LCourrier;
    if (Supports<ISourceImprimableCourrier>(InterfaceDeBase(LSource), LCourrier))
      LObjets.push_back(LCourrier->GetObjet());
  }
  bool LResultat = false;
  try {
    try {
      // Pages already present, from a preview for example, are delivered as they are, not
      // generated again.
      if (FListePages.empty() && !EstSansGeneration()) {
        GenererPages();
        ValiderGenerationPage();
      }
      LResultat = Cible().Lancer();
    } catch (...) {
      // The sources are replaced on failure as well, so the report is left with the same kind of
      // list on both paths.
      RemplacerSourcesParObjets(LObjets);
      throw;
    }
    RemplacerSourcesParObjets(LObjets);
    // Archiving waits for a successful launch, and comes before LibererPages, which clears the
    // documents it reads.
    if (LResultat && EstImpressionArchivee()) {
      if (FProgression) {
        TVnPatienceOptions LOptions = FProgression->GetOptions();
        // Combined with the existing flags so that the other options of the display are kept.
        LOptions.Octets()[0] = static_cast<uint8_t>(LOptions.Octets()[0] | BitProgressionArchives);
        FProgression->SetOptions(LOptions);
      }
      TitreInfoProgression(ImpressionMecanisme_RS_CreationArchives.Texte());
      CreerArchives();
    }
  } catch (...) {
    LibererPages();
    throw;
  }
  LibererPages();
  return LResultat;
}

void TRapport::LancerApercu()
{
  // Raised before the generation because SourceAcceptee reads it: a preview shows every source,
  // even one the target would refuse.
  FEstApercu = true;
  Cible().GenererApercu();
  ValiderGenerationPage();
}

void TRapport::LibererApercu()
{
  FEstApercu = false;
  Cible().LibererApercu();
}

// Generation --------------------------------------------------------------------------------------

void TRapport::InstallerConvertisseur(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur)
{
  // An existing holder receives the new converter, so a second generation does not create another
  // one.
  if (FDetenteConvertisseur)
    FDetenteConvertisseur->Remplacer(std::move(AConvertisseur));
  else
    FDetenteConvertisseur = std::make_unique<TDetenteConvertisseur>(this, std::move(AConvertisseur));
}

// The target is prepared first, then its converter is installed, since every measure in pixels
// goes through it. On failure the pages already made are freed before the exception goes on.
void TRapport::GenererPages()
{
  TCibleRapport& LCible = Cible();
  LCible.PreparerGeneration();
  InstallerConvertisseur(LCible.CreerConvertisseur());
  // Called before the flag below goes up: the printer's resolution is read now, and later calls
  // during the generation return that same value.
  GetPrinterHandle();
  FGenerationEnCours = true;
  try {
    GenererContenu(false);
  } catch (...) {
    FGenerationEnCours = false;
    LibererPages();
    throw;
  }
  FGenerationEnCours = false;
}

// A source that refuses the current target may still be printed if it accepts the fallback of the
// mail mode. In mode 3, one that refuses mail but accepts Maileva passes. Outside mail the mode
// stays 0, whose row has no fallback, so a refusal is final.
bool TRapport::SourceAcceptee(TSourceImprimable& ASource) const
{
  if (FEstApercu)
    return true;
  uint8_t LModeMail = 0;
  IPtr<IOptionsCibleMail> LOptionsMail;
  if (FTypeCibleCourante == impCibleMail && FCibleCourante && Supports<IOptionsCibleMail>(InterfaceDeBase(FCibleCourante), LOptionsMail))
    if (const TOptionsCibleMail* LOptions = LOptionsMail->GetOptionsMail())
      LModeMail = LOptions->ModeEnvoiMail;
  if (SourceAccepteCible(ASource, FTypeCibleCourante))
    return true;
  // A mode the table does not know has no fallback.
  const TypeCibleRapport LRepli = LModeMail < RepliModesMail.size() ? RepliModesMail[LModeMail].Repli : impCibleAucune;
  return LRepli != impCibleAucune && SourceAccepteCible(ASource, LRepli);
}

void TRapport::GenererContenu(bool APageVierge)
{
  // Produces a single page without contents. The first printable is made current just long enough
  // for the frame to take its footer into account.
  if (APageVierge) {
    if (!FImprimables.empty()) {
      FImprimableCourant = FImprimables.front();
      if (FImprimableCourant->ModelesModifies())
        FImprimableCourant->ChargerModeles();
    }
    CalculerCadrePage();
    NouvellePage(true);
    FImprimableCourant = nullptr;
    return;
  }
  FReservationRectsNumeroPage->Vider();
  FSauvegardeOrientation = FOptions->Orientation;
  // NouvellePage changes the orientation and CalculerCadrePage the paper size, so both are kept
  // here and put back by TerminerGeneration on either path.
  const TPrinterOrientation LOrientation = FOptions->Orientation;
  const TSize LTaillePapier = FTaillePapier;
  try {
    std::set<std::string> LMessagesAbandon;
    bool LImprime = false;
    int LNombreRefuses = 0;
    // Shared by all the sources, so that one can continue on the page where the previous one
    // stopped.
    TEtatImpressionSource LEtat;
    // Without sources the printables still run once, with a null source.
    if (FSourcesImprimable.empty())
      LImprime = ImprimerSource(nullptr, LEtat);
    else {
      // A printable may add sources while it prints: the list is walked by index.
      for (size_t i = 0; i < FSourcesImprimable.size(); ++i) {
        TSourceImprimable* LSource = FSourcesImprimable[i];
        if (!SourceAcceptee(*LSource)) {
          // Counted because the exception for "no valid recipient" carries the number. Sources
          // dropped by the filter below are not counted.
          ++LNombreRefuses;
          continue;
        }
        if (!FFiltresSourcesImprimableAPrendreEnCompte.empty() &&
            std::find(FFiltresSourcesImprimableAPrendreEnCompte.begin(), FFiltresSourcesImprimableAPrendreEnCompte.end(),
                      LSource->FIdentifiant) == FFiltresSourcesImprimableAPrendreEnCompte.end())
          continue;
        try {
          // The call stands on the left of the "||" on purpose: the other way round, once one
          // source had printed, the following ones would be skipped.
          LImprime = ImprimerSource(LSource, LEtat) || LImprime;
        } catch (const EAbortImpressionSource& E) {
          // An abandoned source does not stop the others. The set keeps identical messages once.
          LMessagesAbandon.insert(E.Message);
        }
      }
    }
    if (LEtat.Bloc)
      ReleaseBloc(LEtat.Bloc, false);
    // Nothing was printed, and the most telling reason wins: messages of abandoned sources first,
    // then refusals, and "no data" when there were neither.
    if (!LImprime) {
      if (!LMessagesAbandon.empty())
        throw EExceptionImpressionToutesSourcesIncompatibles(std::vector<std::string>(LMessagesAbandon.begin(), LMessagesAbandon.end()));
      if (LNombreRefuses < 1)
        throw EExceptionImpressionAucuneDonnee();
      throw EExceptionImpressionAucunDestinataireValide(LNombreRefuses);
    }
    // The last page has no successor to finish it, so it is done here, unless it was removed or is
    // still blank.
    if (!FListePages.empty() && !LEtat.DernierePageSupprimee && !(LEtat.PageVierge && !LEtat.DernierBlocDessine))
      TerminerPage();
    // After the last page is finished, because the totals count filed pages.
    DessinerNumerosPages();
    FReservationRectsNumeroPage->Vider();
  } catch (...) {
    TerminerGeneration(LOrientation, LTaillePapier);
    throw;
  }
  TerminerGeneration(LOrientation, LTaillePapier);
}

// Runs after a success and after a failure alike, so a failed generation does not leave its
// orientation or paper size to the next one.
void TRapport::TerminerGeneration(TPrinterOrientation AOrientation, TSize ATaillePapier)
{
  FOptions->Orientation = AOrientation;
  FTaillePapier = ATaillePapier;
  // The printables keep their source until their last page is filed.
  for (TImprimable* LImprimable : FImprimables)
    LImprimable->SetSourceImprimable(nullptr);
}

// An EExceptionImpressionErreur costs this element only; any other exception goes up. The
// printable moves to the next element in both cases, otherwise the loop of ImprimerImprimable
// would meet the same one again.
bool TRapport::ImprimerElement(TImprimable& AImprimable, TBlocImpression& ABloc, bool AEnDebutDePage)
{
  bool LDessine = false;
  try {
    LDessine = AImprimable.ImprimerBloc(ABloc, AEnDebutDePage);
  } catch (const EExceptionImpressionErreur&) {
    LDessine = false;
  }
  AImprimable.ElementSuivant();
  return LDessine;
}

void TRapport::AjouterPage(std::unique_ptr<TSurfaceEnregistrement> APage)
{
  // Taken before the move. The address stays valid afterwards because the surface itself does not
  // move, only its ownership.
  FListeCanevasPages.push_back(&APage->Canvas());
  FListePages.push_back(std::move(APage));
}

// Ends the drawing phase: the pages stay, but page numbers can no longer be drawn and
// GetCanvasApercu returns null.
void TRapport::ValiderGenerationPage() { FListeCanevasPages.clear(); }

// Can run twice in a row, as happens when GenererPages fails inside Lancer, and without a target,
// which is why the target is tested and not obtained through Cible.
void TRapport::LibererPages()
{
  FListeCanevasPages.clear();
  FListePages.clear();
  FDetenteConvertisseur.reset();
  if (FCibleCourante)
    FCibleCourante->LibererGeneration();
  FImprimableCourant = nullptr;
  if (FCibleCourante)
    FCibleCourante->Documents().Clear();
}

void TRapport::SetRangePage(int APremierePage, int ADernierePage)
{
  TOptionsCible* LOptions = Cible().Options();
  LOptions->SetLimiteNumeroPremierePage(APremierePage);
  LOptions->SetLimiteNumeroDernierePage(ADernierePage);
}

// Page numbers start at 1: page 1 is index 0. Anything outside the range gives null.
TSurfaceEnregistrement* TRapport::GetPageApercu(int ANum) const
{
  return ANum >= 1 && ANum <= NumeroDernierePage() ? FListePages[static_cast<size_t>(ANum - 1)].get() : nullptr;
}

TCanvas* TRapport::GetCanvasApercu(int ANum) const
{
  return ANum >= 1 && ANum <= static_cast<int>(FListeCanevasPages.size()) ? FListeCanevasPages[static_cast<size_t>(ANum - 1)] : nullptr;
}

// Gutters lie between blocks, so there is one fewer than blocks: three in a width of 1000 with
// gutters of 20 give (1000 - 40) / 3 = 320. Both counts must be at least 1, being divisors.
TSize TRapport::DecoupageRegulier(int ANbBlocsX, int ANbBlocsY, const TGouttieres* AGouttieres, const TSize& ATaille)
{
  const int LGouttiereX = AGouttieres ? AGouttieres->HorizontalEnPixels() : 0;
  const int LGouttiereY = AGouttieres ? AGouttieres->VerticalEnPixels() : 0;
  return TSize{(ATaille.cx - (ANbBlocsX - 1) * LGouttiereX) / ANbBlocsX, (ATaille.cy - (ANbBlocsY - 1) * LGouttiereY) / ANbBlocsY};
}

// Estimate and archives ------------------------------------------------------------------------------

int TRapport::NombreDocumentEstime()
{
  std::vector<TSourceImprimable*> LSources;
  if (FFiltresSourcesImprimableAPrendreEnCompte.empty()) {
    // With neither filter nor source, each printable counts for one document.
    if (FSourcesImprimable.empty())
      return NombreImprimables();
    LSources = FSourcesImprimable;
  } else
    for (const TGUID& LId : FFiltresSourcesImprimableAPrendreEnCompte) {
      const auto LTrouvee = std::find_if(FSourcesImprimable.begin(), FSourcesImprimable.end(),
                                         [&](const TSourceImprimable* s) { return s->FIdentifiant == LId; });
      // An identifier of the filter that matches no source is passed over.
      if (LTrouvee != FSourcesImprimable.end())
        LSources.push_back(*LTrouvee);
    }
  // Pairs that give the same name end up in one document, so three pairs with two distinct names
  // count for 2.
  std::set<std::string> LNoms;
  for (TSourceImprimable* LSource : LSources)
    for (TImprimable* LImprimable : FImprimables)
      if (LImprimable->AccepteSource(LSource))
        LNoms.insert(TSimulateurNomImprimableAvantLancement(LImprimable, LSource).SimulerNomDocument());
  return static_cast<int>(LNoms.size());
}

// Converts each document to PDF and hands them on in batches, so that not all the streams are in
// memory together.
void TRapport::CreerArchives()
{
  TCibleRapport& LCible = Cible();
  TypeDocumentsArchives LDocuments;
  InitProgression(static_cast<uint32_t>(LCible.Documents().Count()));
  if (LCible.Documents().Count() == 0 && !EstSansGeneration()) {
    GenererPages();
    ValiderGenerationPage();
  }
  const int LNombre = LCible.Documents().Count();
  int64_t LTotal = 0;
  for (int i = 0; i < LNombre; ++i) {
    TDocument* LDocument = LCible.Documents().GetValeur(i);
    std::unique_ptr<TBytesStream> LFlux = GenererStreamPDFDocument(*LDocument, true);
    LTotal += LFlux->GetSize();
    LDocuments.emplace_back(std::move(LFlux), LDocument);
    Progresser(1);
    // The size is tested after the document is added, so a batch can exceed the limit by its last
    // one. With a limit of 100, sizes 60, 50 and 30 make two batches: 110, then 30, sent because
    // it is the last.
    if (LTotal > TailleLotArchives || i == LNombre - 1) {
      TraiterDocumentsArchives(LDocuments);
      LDocuments.clear();
      LTotal = 0;
    }
  }
  IPtr<ICibleAvecEnvoiDiffere> LEnvoiDiffere;
  // The deferred sending starts once every batch has been handed over.
  if ((LCible.EstEnvoiMaileva() || FTypeCibleCourante == impCibleSignatureElectronique) &&
      Supports<ICibleAvecEnvoiDiffere>(InterfaceDeBase(&LCible), LEnvoiDiffere))
    LEnvoiDiffere->DemarrerEnvoi(FProgression);
}

namespace
{
void CopierProtection(const TOptionsCibleAvecProtectionPDF& ASource, TOptionsCiblePDF& ACible)
{
  ACible.PDFImprimable = ASource.PDFImprimable;
  ACible.PDFModifiable = ASource.PDFModifiable;
  ACible.PDFProtegeParMdp = ASource.PDFProtegeParMdp;
  ACible.PDFMotDePasse = ASource.PDFMotDePasse;
  ACible.InclurePolices = ASource.InclurePolices;
}
}  // namespace

// Goes through a PDF target of its own, so the current one stays selected and only lends its
// options. The caller owns the stream returned.
std::unique_ptr<TBytesStream> TRapport::GenererStreamPDFDocument(const TDocument& ADocument, bool APourArchivage)
{
  TCibleRapport& LCourante = Cible();
  auto LFlux = std::make_unique<TBytesStream>();
  TObjetPossede<TCibleRapportGenerationPDF> LCible = CreerPossede<TCibleRapportGenerationPDF>(this);
  LCible->SetEnvoiMaileva(LCourante.EstEnvoiMaileva());
  TOptionsCiblePDF& LOptions = *LCible->GetOptionsPDF();
  const TOptionsCible& LOptionsCourantes = *LCourante.Options();
  LOptions.SetUnDocumentParRessource(LOptionsCourantes.GetUnDocumentParRessource());
  // The page limits are passed on only when everything forms a single document.
  if (!LOptionsCourantes.GetUnDocumentParRessource()) {
    LOptions.SetLimiteNumeroPremierePage(LOptionsCourantes.GetLimiteNumeroPremierePage());
    LOptions.SetLimiteNumeroDernierePage(LOptionsCourantes.GetLimiteNumeroDernierePage());
  }
  // An archive copy gets these settings whatever was chosen for the delivery, so its contents do
  // not depend on the target.
  if (APourArchivage) {
    LOptions.PDFImprimable = true;
    LOptions.PDFModifiable = false;
    LOptions.PDFProtegeParMdp = false;
    LOptions.InclurePolices = false;
  } else if (FTypeCibleCourante == impCiblePDF) {
    // Options of another class leave the new target with its own settings.
    if (const auto* LPdf = dynamic_cast<const TOptionsCibleAvecProtectionPDF*>(&LOptionsCourantes)) {
      CopierProtection(*LPdf, LOptions);
      LOptions.RenduImage.Assign(LPdf->RenduImage);
    }
  } else if (FTypeCibleCourante == impCibleMail) {
    IPtr<IOptionsCibleMail> LMail;
    if (Supports<IOptionsCibleMail>(InterfaceDeBase(&LCourante), LMail))
      if (const TOptionsCibleMail* LOptionsMail = LMail->GetOptionsMail())
        CopierProtection(*LOptionsMail, LOptions);
  }
  LCible->CreerExportateur(false);
  LCible->EcrireDocument(&ADocument, LFlux.get(), {});
  return LFlux;
}

// Options ---------------------------------------------------------------------------------------

bool TRapport::LireOptions(const TProprietes& AProprietes)
{
  FOptions->LireProps(AProprietes.GetAvecException("OptionsRapport").EnProprietes());
  for (size_t i = 0; i < FImprimables.size(); ++i)
    FImprimables[i]->LireOptions(AProprietes.GetAvecException(NomNoeudImprimable(i)).EnProprietes());
  return true;
}

// Unlike reading, a failure here is reported by false. Nodes added before it remain in
// AProprietes.
bool TRapport::EcrireOptions(TProprietes& AProprietes)
{
  try {
    FOptions->EcrireProps(AjouterNoeud(AProprietes, "OptionsRapport"));
    for (size_t i = 0; i < FImprimables.size(); ++i)
      FImprimables[i]->EcrireOptions(AjouterNoeud(AProprietes, NomNoeudImprimable(i)));
    return true;
  } catch (...) {
    return false;
  }
}

TypeDestinataireMaileva TRapport::GetChampsIndividuMaileva(const TypeDestinataireImpressionCourrier& ADestImpression, int ACategorie,
                                                           bool AAvecPays)
{
  // Not the defaults of a new recipient: nothing at all.
  TypeDestinataireMaileva LChamps;
  LChamps.RectoVerso = false;
  LChamps.Affranchissement = static_cast<TypeAffranchissementMailevaVarneth>(0);
  LChamps.AjusterAffranchissement = false;
  return LChamps;
}

// Progress ----------------------------------------------------------------------------------------

void TRapport::InitProgression(uint32_t AMax)
{
  if (!FProgression)
    return;
  FProgression->SetValeur(0);
  FProgression->SetValeurMin(0);
  FProgression->SetValeurMax(static_cast<int32_t>(AMax));
}

// Also the point where a user's interruption takes effect: it is tested before advancing and
// throws, which stops the work of the caller. Without a progress display there is nothing to
// interrupt.
void TRapport::Progresser(uint32_t AVariation)
{
  if (!FProgression)
    return;
  if (FProgression->Interruption())
    throw EExceptionImpressionInterruption(ImpressionMecanisme_RS_InterruptionUtilisateur.Texte());
  FProgression->Avancer(static_cast<int32_t>(AVariation));
}

void TRapport::TitreInfoProgression(const std::string& ATextTitre)
{
  if (FProgression)
    FProgression->SetChangeTitre(ATextTitre);
}

void TRapport::MasquerProgression()
{
  if (FProgression)
    FProgression->Masquer();
}

void TRapport::AfficherProgression()
{
  if (FProgression)
    FProgression->Afficher();
}

// Outside a generation the resolution is read afresh on each call; during one the stored value is
// returned, so all the pages are computed with the same figures. Empty when no resolution is
// available.
std::optional<TContexteResolution> TRapport::GetPrinterHandle()
{
  if (!FGenerationEnCours) {
    const std::optional<TSize> LResolution = TConvertisseurUnitesImp::ResolutionImprimanteCourante();
    FPrinterHandle = LResolution ? std::optional<TContexteResolution>(TContexteResolution{*LResolution}) : std::nullopt;
  }
  return FPrinterHandle;
}
