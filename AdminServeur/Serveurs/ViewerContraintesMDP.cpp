/*
 * Builds the password rules as an HTML table and loads it into a viewer, first without marks, then
 * with a verdict for each rule. Both utility methods fill a map in which the presence of a key
 * means that the rule is shown and its value whether it is met, then pass it to
 * AfficherContraintes. Each method tests the policy for itself, so a rule added to one must be
 * added to the other to stay listed after an attempt.
 */
#include "AdminServeur/Serveurs/ViewerContraintesMDP.h"

#include "Plateforme/Systeme/Format.h"

namespace
{
std::string TexteLigne(TLigneAAfficher ALigne, int32_t ATailleMinMotDePasse)
{
  switch (ALigne) {
    // Only this text has a number to fill in: a minimum of 8 gives "contenir au moins 8
    // caractères".
    case TLigneAAfficher::Taille: return Format(ViewerContraintesMotDePasse_RS_Taille, {ATailleMinMotDePasse});
    case TLigneAAfficher::Chiffre: return ViewerContraintesMotDePasse_RS_Chiffre;
    case TLigneAAfficher::Lettre: return ViewerContraintesMotDePasse_RS_Lettre;
    case TLigneAAfficher::Special: return ViewerContraintesMotDePasse_RS_Special;
    case TLigneAAfficher::MajMin: return ViewerContraintesMotDePasse_RS_MajMin;
    case TLigneAAfficher::Login: return ViewerContraintesMotDePasse_RS_Login;
    case TLigneAAfficher::NouveauMDP: return ViewerContraintesMotDePasse_RS_MotDePasseDifferent;
  }
  return {};
}
}  // namespace

std::string TViewerContraintesMDP::HTMLContraintes(int32_t ATailleMinMotDePasse, const TLignesAAfficher& ALignes, bool AAvecCoches)
{
  // An empty map still yields the title, followed by a table without rows.
  std::string LHtml = Format("<div>%s</div>", {ViewerContraintesMotDePasse_RS_Titre.Texte()}) + "<table>";
  // the map's order is the enumeration's, which is the order the rules are read in
  for (const auto& [LLigne, LRespectee] : ALignes) {
    // Without marks the verdict is ignored, and an empty 22-pixel cell stands where the picture
    // would be, which keeps the text indented.
    if (AAvecCoches)
      LHtml += "<tr><td style=\"vertical-align: top;\">" +
        Format("<img style=\"margin-left: 3px; margin-right: 3px;\" resourceid=\"%s\"/>",
               {std::string(LRespectee ? CImageContrainteRespectee : CImageContrainteNonRespectee)}) +
        "</td><td>" + TexteLigne(LLigne, ATailleMinMotDePasse) + "</td></tr>";
    else
      LHtml += "<tr><td style=\"width: 22px;\"></td><td>" + TexteLigne(LLigne, ATailleMinMotDePasse) + "</td></tr>";
  }
  return LHtml + "</table>";
}

void TViewerContraintesMDP::AfficherContraintes(int32_t ATailleMinMotDePasse, const TLignesAAfficher& ALignes, bool AAvecCoches)
{
  // The width is set before the document is loaded because the layout depends on it. A viewer
  // without a parent uses its own width.
  SetContraintesTaille(GetParent() ? GetParent()->GetWidth() : GetWidth(), HauteurMaxDocument);
  (void)ChargerHTML(HTMLContraintes(ATailleMinMotDePasse, ALignes, AAvecCoches));
}

TViewerContraintesMDP*
TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(TWinControl* AParent, int32_t ATailleMinMotDePasse,
                                                             TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                                             bool AChaineInterditesPresente, bool AInterdireMDPIdentique)
{
  auto* LViewer = Creer<TViewerContraintesMDP>(AParent);
  // The parent must be set before AfficherContraintes is called below, which takes the layout
  // width from it.
  LViewer->SetParent(AParent);
  // The values stored here are all false and do not show, since the view is loaded without marks;
  // only the keys count.
  TLignesAAfficher LLignes;
  // a negative length is no rule here, though the check after a try shows it
  if (ATailleMinMotDePasse > 0)
    LLignes[TLigneAAfficher::Taille] = false;
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUnChiffre))
    LLignes[TLigneAAfficher::Chiffre] = false;
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUneLettre))
    LLignes[TLigneAAfficher::Lettre] = false;
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial))
    LLignes[TLigneAAfficher::Special] = false;
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecMelangeMinusculeMajuscule))
    LLignes[TLigneAAfficher::MajMin] = false;
  // This flag stands for the list of forbidden strings that the later check receives. The two must
  // agree, or the line appears or disappears after the first attempt.
  if (AChaineInterditesPresente)
    LLignes[TLigneAAfficher::Login] = false;
  if (AInterdireMDPIdentique)
    LLignes[TLigneAAfficher::NouveauMDP] = false;
  LViewer->AfficherContraintes(ATailleMinMotDePasse, LLignes, false);
  return LViewer;
}

bool TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
  int32_t ATailleMinMotDePasse, TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse, std::string_view AMotDePasse,
  const std::vector<std::string>& AChainesInterdites, bool AInterdireMDPIdentique, bool AMotDePasseIdentique, TViewerContraintesMDP* AFrame)
{
  TypesPwdChar LManquants;
  bool LTropCourt = false;
  bool LRepetitions = false;
  bool LChaines = false;
  // The last four arguments bring back the reasons for a refusal, from which the lines below draw
  // their verdicts. The overall result comes from this call and is not worked out again from the
  // lines.
  const bool LRes = VerifContrainte(ATailleMinMotDePasse, AOptionsGenerationMotDePasse, AMotDePasse, AChainesInterdites,
                                    AInterdireMDPIdentique, AMotDePasseIdentique, LManquants, LTropCourt, LRepetitions, LChaines);
  TLignesAAfficher LLignes;
  // The check reports what is wrong while the map holds what is met, hence the negations from here
  // on.
  if (ATailleMinMotDePasse != 0)
    LLignes[TLigneAAfficher::Taille] = !LTropCourt;
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUnChiffre))
    LLignes[TLigneAAfficher::Chiffre] = !LManquants.Contient(tcNum);
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUneLettre))
    LLignes[TLigneAAfficher::Lettre] = !LManquants.Contient(tcLet);
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial))
    LLignes[TLigneAAfficher::Special] = !LManquants.Contient(tcSpe);
  // One line covers two character kinds, so a password lacking only capitals already gets the
  // cross.
  if (AOptionsGenerationMotDePasse.Contient(OGMDP_AvecMelangeMinusculeMajuscule))
    LLignes[TLigneAAfficher::MajMin] = !LManquants.Contient(tcMin) && !LManquants.Contient(tcMaj);
  if (!AChainesInterdites.empty())
    LLignes[TLigneAAfficher::Login] = !LChaines;
  // The caller has already compared the new password with the current one; its answer is shown as
  // given.
  if (AInterdireMDPIdentique)
    LLignes[TLigneAAfficher::NouveauMDP] = !AMotDePasseIdentique;
  // The view is optional: with a null frame the password is still checked and the result returned.
  if (AFrame)
    AFrame->AfficherContraintes(ATailleMinMotDePasse, LLignes, true);
  return LRes;
}
