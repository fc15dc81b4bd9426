/*
 * Builds a column of check boxes from a table, one per filter bit, and keeps a filter set in step
 * with them. ConstruireFrame creates the controls, Initialiser loads a set into the boxes, and
 * each click then goes through CBClick to AppliquerDependances, which settles the boxes and copies
 * them back into FFiltres. Initialiser and the clicks need the boxes, so the frame must be built
 * first. FApplication, shared by these methods, keeps clicks raised during an update from starting
 * another.
 */
#include "AdminServeur/Bases/FrameCP_ChoixDonneesExport.h"

#include <cstdio>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSplitter.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"

namespace
{
using F = TFrameCPChoixDonneesExport;

// The box, its text and the filter bit it stands for, in the order they are shown.
struct TypeDefinitionCase
{
  const char* Nom;
  // Held by address: the text itself is read only when the frame is built.
  const TChaineRessource* Texte;
  TypeFiltreImportExport Bit;
};
// Indexed by TypeCase, so the rows must stay in the enum's order: a swapped pair would tie a box
// to the wrong bit. A missing row would leave null pointers that ConstruireFrame dereferences.
const TypeDefinitionCase DefinitionsCases[F::NombreCases] = {
  {"CBKltAnnuel", &FrameCP_ChoixDonneesExport_RS_KltAnnuel, Std_KltAnnuel},
  {"CBKltOperationnel", &FrameCP_ChoixDonneesExport_RS_KltOperationnel, ExpStd_KltOperationnel},
  {"CBAbsencesEnseignant", &FrameCP_ChoixDonneesExport_RS_AbsencesEnseignant, ExpStd_AbsencesEnseignant},
  {"CBMotifsAbsences", &FrameCP_ChoixDonneesExport_RS_MotifsAbsences, ExpStd_MotifsAbsences},
  {"CBLiensRemplacements", &FrameCP_ChoixDonneesExport_RS_LiensRemplacements, ExpStd_LiensRemplacement},
  {"CBPersonnalisationEleve", &FrameCP_ChoixDonneesExport_RS_PersonnalisationEleve, ExpStd_PersonnalisationEleve},
  {"CBMatieres", &FrameCP_ChoixDonneesExport_RS_Matieres, ExpStd_Matieres},
  {"CBProfesseurs", &FrameCP_ChoixDonneesExport_RS_Professeurs, ExpStd_Professeurs},
  {"CBEleves", &FrameCP_ChoixDonneesExport_RS_Eleves, ExpStd_Eleves},
  {"CBResponsables", &FrameCP_ChoixDonneesExport_RS_Responsables, ExpStd_Responsables},
  {"CBPersonnels", &FrameCP_ChoixDonneesExport_RS_Personnels, ExpStd_Personnels},
  {"CBStructures", &FrameCP_ChoixDonneesExport_RS_Structures, ExpStd_Structures},
  {"CBInscriptionsEleves", &FrameCP_ChoixDonneesExport_RS_InscriptionsEleves, ExpStd_InscriptionsEleves},
  {"CBSalles", &FrameCP_ChoixDonneesExport_RS_Salles, ExpStd_Salles},
};
// The first six are the timetable's, the others the resources'.
constexpr int NombreCasesEmploiDuTemps = 6;

// Sizes before DPI scaling; ConstruireFrame scales them as it places each control.
constexpr int Largeur = 460;
constexpr int HauteurCase = 20;
constexpr int HauteurLibelle = 18;
constexpr int Retrait = 12;
constexpr int HauteurNotice = 78;
}  // namespace

std::string CouleurEnHTML(TColor ACouleur)
{
  // TColor keeps red in its low byte, so the bytes come out in reverse: 0x00336699 gives
  // "#996633". The top byte is dropped.
  const auto c = static_cast<uint32_t>(ACouleur);
  // Exactly "#rrggbb" and its terminating zero.
  char LTexte[8];
  std::snprintf(LTexte, sizeof LTexte, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return LTexte;
}

std::string HTMLNoticeDonneesSensibles(const std::string& ACouleur)
{
  return "<fieldset style=\"border: 2px; border-color:" + ACouleur + "; margin-right:5px\"><strong>Données sensibles</strong><br>" +
    FrameCP_ChoixDonneesExport_RS_RGPD.Texte() + "<br/>(cf. <a href=\"" + GAdressePageDonneesSensibles + "\">" +
    GAdressePageDonneesSensibles + "</a>)</fieldset>";
}

void TFrameCPChoixDonneesExport::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameCPChoixDonneesExport");
  // The running height stays unscaled and is converted at each use, so rounding does not add up
  // from one row to the next.
  int y = 0;
  const auto Libelle = [&](const char* ANom, const TChaineRessource& ATexte) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetCaption(ATexte.Texte());
    l->SetParent(this);
    l->SetBounds(0, D(y), D(Largeur), D(HauteurLibelle));
    y += HauteurLibelle + 2;
    return l;
  };
  FLabelEmploiDuTemps = Libelle("LabelEmploiDuTemps", FrameCP_ChoixDonneesExport_RS_EmploiDuTemps);
  for (int i = 0; i < NombreCases; ++i) {
    // The separator and second heading come just before the seventh box. With the first heading
    // ending at 20 and six boxes of 20, the line lands at 144, the heading at 152 and the next box
    // at 172.
    if (i == NombreCasesEmploiDuTemps) {
      y += 4;
      FVnLineSep1 = Creer<TVnLineSep>(this);
      FVnLineSep1->SetName("VnLineSep1");
      FVnLineSep1->SetParent(this);
      FVnLineSep1->SetBounds(0, D(y), D(Largeur), D(2));
      y += 8;
      FLabelRessources = Libelle("LabelRessources", FrameCP_ChoixDonneesExport_RS_Ressources);
    }
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(DefinitionsCases[i].Nom);
    c->SetCaption(DefinitionsCases[i].Texte->Texte());
    c->SetParent(this);
    c->SetBounds(D(Retrait), D(y), D(Largeur - Retrait), D(HauteurCase));
    c->OnClick = TNotifyEvent(this, &TFrameCPChoixDonneesExport::CBClick);
    FCases[i] = c;
    y += HauteurCase;
  }
  y += 6;
  FHTMLViewerDonneesSensibles = Creer<TVnHTMLViewer>(this);
  FHTMLViewerDonneesSensibles->SetName("HTMLViewerDonneesSensibles");
  FHTMLViewerDonneesSensibles->SetRemoveScroll(true);
  FHTMLViewerDonneesSensibles->SetParent(this);
  FHTMLViewerDonneesSensibles->SetBounds(0, D(y), D(Largeur), D(HauteurNotice));
  (void)FHTMLViewerDonneesSensibles->ChargerHTML(HTMLNoticeDonneesSensibles(CouleurEnHTML(CouleurTexteNoir())));
  y += HauteurNotice;
  // The frame takes the height its content used: 416 before scaling.
  SetBounds(0, 0, D(Largeur), D(y));
}

void TFrameCPChoixDonneesExport::Initialiser(const TypeFiltresImportExport& AFiltres)
{
  // Copied whole before the dependencies run, since they change single bits only; bits without a
  // box survive this way.
  FFiltres = AFiltres;
  FApplication = true;
  for (int i = 0; i < NombreCases; ++i) {
    bool LCoche = AFiltres.Contient(DefinitionsCases[i].Bit);
    // The operational timetable is carried only with the annual one.
    if (i == cKltAnnuel)
      LCoche = LCoche || AFiltres.Contient(ExpStd_KltOperationnel);
    // A set holding only ExpStd_KltOperationnel ticks both timetable boxes, and the dependencies
    // below then add Std_KltAnnuel to FFiltres.
    SetCocheSansClic(FCases[i], LCoche);
  }
  FApplication = false;
  AppliquerDependances();
}

void TFrameCPChoixDonneesExport::CBClick(TObject*)
{
  // The rule itself unticks boxes: their clicks would run it again midway.
  if (!FApplication)
    AppliquerDependances();
}

bool TFrameCPChoixDonneesExport::Coche(TypeCase ACase) const { return FCases[ACase]->GetChecked(); }

// Enabling leaves the tick as it is: a box unticked by its parent stays unticked when the parent
// is ticked again.
void TFrameCPChoixDonneesExport::Dependre(TypeCase ACase, bool AActif)
{
  FCases[ACase]->SetEnabled(AActif);
  if (!AActif)
    SetCocheSansClic(FCases[ACase], false);
}

void TFrameCPChoixDonneesExport::Suivre(TypeFiltreImportExport ABit, bool ACoche)
{
  if (ACoche)
    FFiltres.Inclure(ABit);
  else
    FFiltres.Exclure(ABit);
}

void TFrameCPChoixDonneesExport::AppliquerDependances()
{
  // The flag is a plain boolean cleared at the end, not a counter, so a caller's own guard does
  // not outlast this call.
  FApplication = true;
  // Each step reads the boxes as the previous ones left them.
  Dependre(cKltOperationnel, Coche(cKltAnnuel));
  // A box's bit is copied only after its own Dependre, otherwise FFiltres would keep a bit whose
  // box has just been unticked.
  Suivre(Std_KltAnnuel, Coche(cKltAnnuel));
  Suivre(ExpStd_KltOperationnel, Coche(cKltOperationnel));
  Dependre(cAbsencesEnseignant, Coche(cProfesseurs));
  Suivre(ExpStd_Professeurs, Coche(cProfesseurs));
  // Must follow the step for cAbsencesEnseignant: unticking cProfesseurs clears the absences,
  // which this line then reads as unticked, clearing the reasons in the same pass.
  Dependre(cMotifsAbsences, Coche(cAbsencesEnseignant));
  Suivre(ExpStd_AbsencesEnseignant, Coche(cAbsencesEnseignant));
  Suivre(ExpStd_MotifsAbsences, Coche(cMotifsAbsences));
  Suivre(ExpStd_LiensRemplacement, Coche(cLiensRemplacements));
  Dependre(cPersonnalisationEleve, Coche(cEleves));
  Suivre(ExpStd_Eleves, Coche(cEleves));
  Suivre(ExpStd_PersonnalisationEleve, Coche(cPersonnalisationEleve));
  for (TypeCase c : {cMatieres, cResponsables, cPersonnels, cStructures})
    Suivre(DefinitionsCases[c].Bit, Coche(c));
  // Needs both parents; losing either one unticks the enrolments.
  Dependre(cInscriptionsEleves, Coche(cStructures) && Coche(cEleves));
  Suivre(ExpStd_InscriptionsEleves, Coche(cInscriptionsEleves));
  Suivre(ExpStd_Salles, Coche(cSalles));
  FApplication = false;
}
