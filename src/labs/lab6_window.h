#pragma once
// Form9, Lab 6: the wavelength of light with a diffraction grating. The pupil draws
// the white scale for d and k, clicks on it under a colour to read b, works out
// λ = d·b/(k·a) by hand and types it in; the program checks it against its own value
// and draws both as lines on the spectrum.

#include "platform/form.h"
#include "platform/navigator.h"

#include <array>

class Form9 final : public Form {
    Q_OBJECT
public:
    explicit Form9(Forms& forms);
    void Form_Load() override;
    // Opened from the workbench with its newest measurement.
    void openWith(const GratingReadings& readings);

    Label* Label1;   // "d=                     мм"
    Label* Label2;   // slit width text
    Label* Label3;   // " Введите b=                  мм"
    Label* Label4;   // " a=                 мм"
    Label* Label5;   // the instruction for the pupil's value
    Label* Label6;   // "k="
    Label* Label7;   // the comparison sign
    Label* Label8;   // the message panel
    Label* Label9;   // "Ваше значение длины волны"
    Label* Label10;  // "Компьютер вычислил"
    Label* Label11;  // the title
    Label* Label12;  // caption of the lower half of the spectrum
    Label* Label13;  // caption of the upper half of the spectrum
    CommandButton* Command1;  // "Справка" / "Задание"
    CommandButton* Command2;  // "Очистить"
    CommandButton* Command3;  // "Пуск"
    CommandButton* Command4;  // "Координата b"
    CommandButton* Command5;  // "Контрольные вопросы"
    HScrollBar* HScroll1;     // collimator slit width, tenths of a millimetre
    PictureBox* Picture1;     // the spectrum, x in nm (378..772), y −200..200 downwards
    PictureBox* Picture2;     // the white scale inside Picture1, x = b in mm
    TextBox* Text1;           // b, mm
    TextBox* Text2;           // a, mm
    TextBox* Text3;           // d, mm
    TextBox* Text4;           // the pupil's wavelength, µm
    MultiLineTextBox* Text5;  // the program's wavelength or its message
    TextBox* Text6;           // order k
    ImageBox* Image1;         // the author badge
    Shape* Shape1;
    Shape* Shape2;
    Shape* Shape3;
    Shape* Shape4;
    Shape* Shape5;
    Shape* Shape6;
    Shape* Shape7;
    Shape* Shape8;
    Shape* Shape9;
    Shape* Shape10;
    Shape* Shape11;
    Shape* Shape12;
    Shape* Shape13;

    // While set, a click on the spectrum also prints its wavelength and colour name.
    bool readoutOn = false;
    // Slit width in tenths of a millimetre, also the pen width (pixels) of the lines.
    int slitWidth = 0;
    float clickedNm = 0;
    QString colourName;

    // The values of the last check.
    double coordinateB = 0;    // mm
    double distanceA = 0;      // mm
    double gratingPeriod = 0;  // mm
    double spectrumOrder = 0;
    double computedNm = 0;
    double computedUm = 0;
    double pupilNm = 0;
    Colour lineColour = kBlack;
    // Slots 1..4: help or task lines; 5..7: the control questions (slot 0 unused).
    std::array<QString, 8> panelLines;

    void Image1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Text3_Change();
    void Text6_Change();
    void Text3_KeyDown(int keyCode);
    void Text6_KeyDown(int keyCode);
    void Text4_KeyDown(int keyCode);
    void Picture1_MouseDown(int button, double x, double y);
    void Picture2_MouseDown(int button, double x, double y);
    void HScroll1_Change();
    void Label11_Click();
    void Label3_Click();

protected:
    void Form_Click() override;

private:
    void createControls();
    void createPictures();
    void connectControls();
    // Clears the white scale and draws it for the d and k typed.
    void Шкала();
    // The check of the pupil's value ("Пуск" and Enter differ only in their messages).
    void check(const QString& startMessage, const QString& resetMessage);
    void showSlitWidth();
    void showPanel(const QString& caption, double points);
};
