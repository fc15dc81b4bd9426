#pragma once
// The actions of the assistance window and the provider that a page's banner hands out. An
// action has a caption, a glyph of the icon font and a look; it says whether it is shown and
// runs when its control is clicked. Each kind has its place in the window: questions in the
// band of the moment, answers, personal services, and the footer's buttons and links.
//
//   class TActionAideEnLigne : public TActionReponse {
//   public:
//     TActionAideEnLigne() : TActionReponse("Base de connaissances", 0xF128, lbStdRoundRect) {}
//     void Execute() override { ... }
//   };
//   TypeActionsReponse LReponses;
//   LReponses.push_back(CreerPossede<TActionAideEnLigne>());
//
// Every call to a provider makes new actions, which belong to the caller (the window frees them
// with itself). Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/Objet.h"

VN_ENUMERATION(TypeGenreVisibiliteActionAssistance, GVAA_Invisible, GVAA_VisibleDisabled, GVAA_Visible);

// The looks a caller may give the button of an action; the assistance window itself keeps the
// look of its band.
VN_ENUMERATION(TypeLookBouton, lbStdRoundRect, lbSrvRoundRectBlue, lbStdRoundRectAvecLabelDessous, lbStdRoundRectAccesPermanent,
               lbGray2LinesItalicRoundRect, lbNoFrameBottomUp, lbNoFrameBottomDown);

class TActionAssistance : public TObject
{
  VN_CLASSE(TActionAssistance, TObject)
public:
  TActionAssistance(const std::string& ACaption, TypeCodeChar AImg, TypeLookBouton ALookBouton);
  // With a second caption: the look with a label under the button.
  TActionAssistance(const std::string& ACaption, const std::string& ACaptionBis, TypeCodeChar AImg);
  ~TActionAssistance() override = default;

  const std::string& GetCaption() const { return FCaption; }
  const std::string& GetCaptionBis() const { return FCaptionBis; }
  TypeCodeChar GetImgAssistance() const { return FImgAssistance; }
  TypeLookBouton GetLookBouton() const { return FLookBouton; }

  virtual TypeGenreVisibiliteActionAssistance Visibilite() { return GVAA_Invisible; }
  virtual void Execute() {}

private:
  std::string FCaption;
  std::string FCaptionBis;
  TypeCodeChar FImgAssistance = 0;
  TypeLookBouton FLookBouton = lbStdRoundRect;
};

// A question of the moment: opens its address in the desktop's browser.
class TActionQuestion : public TActionAssistance
{
  VN_CLASSE(TActionQuestion, TActionAssistance)
public:
  TActionQuestion(const std::string& ACaption, TypeCodeChar AImg, TypeLookBouton ALookBouton, const std::string& AUrl);

  const std::string& GetUrl() const { return FUrl; }
  TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Visible; }
  // A failure to start the browser raises the launcher's message.
  void Execute() override;

private:
  std::string FUrl;
};

class TActionReponse : public TActionAssistance
{
  VN_CLASSE(TActionReponse, TActionAssistance)
public:
  using TActionAssistance::TActionAssistance;
};

class TActionService : public TActionAssistance
{
  VN_CLASSE(TActionService, TActionAssistance)
public:
  using TActionAssistance::TActionAssistance;
};

class TActionFooter : public TActionAssistance
{
  VN_CLASSE(TActionFooter, TActionAssistance)
public:
  // An icon button, or a link.
  enum TypeCtrlFooter : uint8_t { cfFlat, cfLien };

  TActionFooter(const std::string& ACaption, TypeCodeChar AImg, TypeLookBouton ALookBouton, TypeCtrlFooter ACtrlFooter);
  TypeCtrlFooter GetCtrlFooter() const { return FCtrlFooter; }

private:
  TypeCtrlFooter FCtrlFooter = cfFlat;
};

// Opens an address of an action with the desktop (AAffichage: the show command of the window);
// a failure to start the browser raises the launcher's message. Tests hear the address instead
// (ActionsAssistanceEssais.h).
void OuvrirAdresseAssistance(const std::string& AUrl, int AAffichage);

using TypeActionsQuestion = std::vector<TObjetPossede<TActionQuestion>>;
using TypeActionsReponse = std::vector<TObjetPossede<TActionReponse>>;
using TypeActionsService = std::vector<TObjetPossede<TActionService>>;
using TypeActionsFooter = std::vector<TObjetPossede<TActionFooter>>;

// What the assistance window offers on a page. Each call makes new actions, given to the caller.
struct IFournisseurActionsAssistance : IInterface
{
  VN_IID(IFournisseurActionsAssistance, "{19FE8596-A6BB-4798-869B-8D95039DF841}");
  // The image resource drawn in the window's header.
  virtual std::string GetNomImageLogo() = 0;
  virtual TypeActionsQuestion GetQuestions() = 0;
  virtual TypeActionsReponse GetReponses() = 0;
  virtual TypeActionsService GetServices() = 0;
  virtual TypeActionsFooter GetActionsFooter() = 0;
  // The customer-area action, for a caller that shows it apart from the bands; nil when the
  // provider has none. The assistance window does not ask for it.
  virtual TObjetPossede<TActionService> GetActionEspaceClient() = 0;
};
