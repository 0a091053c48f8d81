#include "problems/problem_windows.h"

Form4::Form4(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Form4"), problems::waveOpticsBank(), VariantLabel::Label3)
{
    connect(Label4, &Label::Click, this, &Form4::Label4_Click);
}

Form13::Form13(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Form13"), problems::quantumBank(), VariantLabel::Label4)
{
    connect(Label3, &Label::Click, this, &Form13::Label3_Click);
}

Form14::Form14(Forms& forms)
    : ProblemSetWindow(forms, QStringLiteral("Form14"), problems::refractionBank(), VariantLabel::Label4)
{
    connect(Label3, &Label::Click, this, &Form14::Label3_Click);
}
