/*
 * Runs the common part of printables and targets: options, header and footer templates, margins,
 * and the record of which document each finished page belongs to. A printable registers with its
 * report when built and withdraws when destroyed. DebuterImpression resets it and reloads its
 * templates when the options name different ones. When a page ends, the target asks the current
 * printable for the document's name and recipients and files the page. The name simulator takes
 * the same starting path with a flag set that leaves the templates alone.
 */
#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"

#include <algorithm>

// Printables ---------------------------------------------------------------------------------------

TImprimable::TImprimable(TRapport* ARapport) : TObjetInterfacable(false), FRapport(ARapport)
{
  if (FRapport)
    FRapport->AjouterImprimable(this);
}

void TImprimable::BeforeDestruction()
{
  // Here and not in the destructor: the concrete printable's own reset must run.
  Reinitialiser();
  // The base step comes last, once the printable has reset itself.
  TObjetInterfacable::BeforeDestruction();
}

TImprimable::~TImprimable()
{
  FOptions.reset();
  if (FRapport)
    FRapport->RetirerImprimable(this);
  FRapport = nullptr;
  FSourceImprimable = nullptr;
}

// Compares the loaded templates with the identifiers in the options, where 0 means no template. A
// loaded template 4 with option 0 counts as changed, and so does option 4 with nothing loaded. A
// simulation always answers no, so it never triggers a reload.
bool TImprimable::ModelesModifies()
{
  if (FEnSimulation)
    return false;
  const uint32_t LIdentEntete = FOptions ? FOptions->IdentModeleEnteteEtab : 0;
  const uint32_t LIdentPied = FOptions ? FOptions->IdentModelePied : 0;
  if ((!FModeleEnteteEtablissement && LIdentEntete != 0) || (!FModelePied && LIdentPied != 0))
    return true;
  if (FModeleEnteteEtablissement && FModeleEnteteEtablissement->GetIdentifiant() != LIdentEntete)
    return true;
  return FModelePied && FModelePied->GetIdentifiant() != LIdentPied;
}

TSize TImprimable::GetTailleBloc(bool AEnDebutDePage, bool AModeRenvois, TypeOptionsBlocImp& AOptions)
{
  AOptions = {obiNonAdaptatif};
  return FRapport->DecoupageRegulierDeLaPage(1, 1, &FOptions->GouttieresBlocs);
}

void TImprimable::DebuterImpression(TSourceImprimable* ASource)
{
  FRapport->InitProgression(0);
  Reinitialiser();
  if (FEnSimulation)
    return;
  if (ModelesModifies()) {
    LibererModeles();
    ChargerModeles();
  }
}

bool TImprimable::DoitImprimerRenvois()
{
  // Delegated renvois are never printed here, whatever the mode.
  if (!RenvoisEnAttente() || FOptions->RenvoisSontDelegues)
    return false;
  if (FOptions->GestionRenvois == impRenvoisSousBloc || FOptions->GestionRenvois == impRenvoisApresPage)
    return true;
  // The remaining modes, impRenvoisAucun apart, hold the renvois back until the content itself is
  // finished.
  return EstTermine() && FOptions->GestionRenvois != impRenvoisAucun;
}

void TImprimable::LireOptions(const TProprietes& AProprietes)
{
  FOptions->LireProps(AProprietes.GetAvecException("OptionsImprimable").EnProprietes());
}

void TImprimable::EcrireOptions(TProprietes& AProprietes)
{
  // The new node is moved into AProprietes, so it has to be fetched back from there to be filled.
  // LireOptions reads under the same key, and the two must stay in step.
  AProprietes.Ajouter("OptionsImprimable", TypeValeurProp(std::make_unique<TProprietes>()));
  FOptions->EcrireProps(AProprietes.GetAvecException("OptionsImprimable").EnProprietes());
}

void TImprimable::PreparerModeles()
{
  IPtr<IContexteImprimable> LContexte;
  // The context is optional: a printable that does not offer the interface leaves its templates as
  // they are.
  if (!Supports<IContexteImprimable>(InterfaceDeBase(this), LContexte))
    return;
  const IPtr<IInterface> LObjet = LContexte->GetContexte();
  if (FModeleEnteteEtablissement)
    FModeleEnteteEtablissement->AffecterContexte(LObjet);
  if (FModelePied)
    FModelePied->AffecterContexte(LObjet);
}

TPrinterOrientation TImprimable::GetOrientation() { return FRapport->SauvegardeOrientation(); }

// Finished content is not enough: pending renvois that are not delegated still count as something
// to print.
bool TImprimable::ResteAImprimer() { return !EstTermine() || (RenvoisEnAttente() && !FOptions->RenvoisSontDelegues); }

int TImprimable::HauteurPiedPersonnalise(TCanvas& ACanvas, int ALargeur)
{
  return FModelePied ? FModelePied->HauteurPourLargeur(ACanvas, ALargeur) : 0;
}

void TImprimable::DessinerPiedPersonnalise(TCanvas& ACanvas, const TRect& ARect)
{
  if (FModelePied)
    FModelePied->Dessiner(ACanvas, ARect);
}

TRect TImprimable::RectSansMarges(const TRect& ARect, bool AHorizontal, bool AVertical) const
{
  TRect LRes = ARect;
  const Impression::TMarges& LMarges = FOptions->MargesTexte;
  if (AHorizontal) {
    LRes.Left += LMarges.GaucheEnPixels();
    // The right edge never passes the left one. With a width of 100 and margins of 60 and 60, Left
    // becomes 60 and Right is raised from 40 to 60, giving an empty rectangle that
    // EcrireTexteDansMarges skips.
    LRes.Right = std::max(LRes.Left, LRes.Right - LMarges.DroiteEnPixels());
  }
  if (AVertical) {
    LRes.Top += LMarges.HautEnPixels();
    LRes.Bottom = std::max(LRes.Top, LRes.Bottom - LMarges.BasEnPixels());
  }
  return LRes;
}

void TImprimable::EcrireTexteDansMarges(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignHoriz,
                                        TAlignment AAlignVert, bool ACouperSiDepasse, const std::string& ATexteCoupure)
{
  const TRect LRect = RectSansMarges(ARect, true, true);
  if (LRect.IsEmpty())
    return;
  TDessinImp::EcrireTexte(ACanvas, LRect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

void TImprimable::LibererModeles()
{
  FModeleEnteteEtablissement = nullptr;
  FModelePied = nullptr;
}

// Name simulator -----------------------------------------------------------------------------------

std::string TSimulateurNomImprimableAvantLancement::SimulerNomDocument()
{
  // Outside a generation no converter is installed: the printer's serves for the call.
  std::unique_ptr<TDetenteConvertisseur> LDetente;
  // During a generation the converter already installed is used, as a guard for this holder would
  // be refused.
  if (!ConvertisseurCourant())
    LDetente = std::make_unique<TDetenteConvertisseur>(this, std::make_unique<TConvertisseurUnitesImp>(ghcImprimante));
  FImprimable->SetEnSimulation(true);
  // Shared by the normal and the failing path, so the printable never stays in simulation or tied
  // to this source.
  const auto LNettoyer = [&]() {
    FImprimable->SetEnSimulation(false);
    LDetente.reset();
    FImprimable->SetSourceImprimable(nullptr);
    FImprimable->TerminerImpression();
  };
  std::string LNom;
  try {
    // Thrown inside the try block, so a refused source goes through the same cleanup.
    if (!FImprimable->AccepteSource(FSourceImprimable))
      throw EAbortImpressionSource(std::string());
    FImprimable->SetSourceImprimable(FSourceImprimable);
    FImprimable->DebuterImpression(FSourceImprimable);
    FImprimable->GetNomDocument(0, LNom);
  } catch (...) {
    LNettoyer();
    throw;
  }
  LNettoyer();
  return LNom;
}

// Targets ---------------------------------------------------------------------------------------

void TCibleRapport::AfterConstruction()
{
  // Here and not in the constructor: the options are the concrete target's.
  FOptions = CreerOptions();
  TObjetInterfacable::AfterConstruction();
}

void TCibleRapport::SetEnvoiMaileva(bool AValeur)
{
  FEnvoiMaileva = AValeur;
  // The options exist only after AfterConstruction; before that, the flag alone is recorded.
  if (!FEnvoiMaileva || !FOptions)
    return;
  // The report gives one margin in centimetres, applied to all four sides. Switching the flag off
  // later does not touch the margins.
  const double LMarge = FRapport->GetMargeMailevaEnCm();
  FOptions->MargesNonImprimable = Impression::TMarges(LMarge, LMarge, LMarge, LMarge, impCentimetre);
}

void TCibleRapport::PageTerminee(int ANumeroPage)
{
  TImprimable* LImprimable = FRapport->ImprimableCourant();
  std::string LNom;
  TypeListeDestinatairesCourrier LDestinataires;
  TGUID LIdSource{};
  bool LAvecCadreAdresse = false;
  // Without a current printable the page is still filed, with an empty name that the document list
  // replaces by its default, and with no recipients.
  if (LImprimable) {
    LImprimable->GetNomDocument(ANumeroPage, LNom);
    LAvecCadreAdresse = LImprimable->AvecCadreAdresse();
    if (TSourceImprimable* LSource = LImprimable->SourceImprimable()) {
      IPtr<ISourceImprimableDestinataires> LAvecListe;
      IPtr<ISourceImprimableCourrier> LCourrier;
      // A source that can give a whole list is asked for it first; the single-recipient interface
      // is only tried when the list one is absent.
      if (Supports<ISourceImprimableDestinataires>(InterfaceDeBase(LSource), LAvecListe))
        LAvecListe->GetDestinataires(LDestinataires);
      else if (Supports<ISourceImprimableCourrier>(InterfaceDeBase(LSource), LCourrier)) {
        TypeDestinataireImpressionCourrier LDestinataire;
        LCourrier->GetDestinataire(LDestinataire);
        LDestinataires.push_back(std::move(LDestinataire));
      }
      LIdSource = LSource->FIdentifiant;
    }
  }
  FDocuments->AjouterPage(LNom, ANumeroPage, FRapport->Options()->Orientation, LAvecCadreAdresse, LDestinataires, LIdSource);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapport::CreerConvertisseur() { return std::make_unique<TConvertisseurUnitesImp>(ghcEcran); }

void TCibleRapport::GenererApercu() { FRapport->GenererPages(); }

void TCibleRapport::LibererApercu() { FRapport->LibererPages(); }

void TListeCibleRapport::Vider()
{
  for (TCibleRapport*& LCible : FListe)
    TObject::Detruire(std::exchange(LCible, nullptr));
}

// Takes ownership of the target: the one it replaces in that slot is destroyed here, and what
// remains goes in Vider.
void TListeCibleRapport::AjouterCible(TCibleRapport* ACible, TypeCibleRapport ATypeCible)
{
  TCibleRapport*& LEntree = FListe.at(ATypeCible);
  // The same target stored again stays.
  if (LEntree != ACible)
    TObject::Detruire(LEntree);
  LEntree = ACible;
}

TCibleRapport* TListeCibleRapport::GetCibleRapport(TypeCibleRapport ATypeCible) const
{
  // impCibleAucune means no target, so it gives nullptr without looking in the list.
  return ATypeCible == impCibleAucune ? nullptr : FListe.at(ATypeCible);
}
