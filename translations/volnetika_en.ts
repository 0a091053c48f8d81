<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Colours</name>
    <message>
        <source>фиолетовый</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Волнетика — геометрическая и волновая оптика, излучение и спектры: 9–11 класс.</source>
        <translation>Volnetika — geometrical and wave optics, radiation and spectra: grades 9–11.</translation>
    </message>
    <message>
        <source>Платформа Qt: xcb, wayland, offscreen …</source>
        <translation>Qt platform: xcb, wayland, offscreen …</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Задать пароль учителя к журналу (от имени администратора — для всего компьютера) и вывести открытый ключ для компьютеров учеников.</source>
        <translation>Set the teacher&apos;s password for the journal (as the administrator: for the whole computer) and print the public key for the pupils&apos; computers.</translation>
    </message>
    <message>
        <source>Язык интерфейса: %1 (вместо настройки ui/language и языка системы)</source>
        <translation>Language of the interface: %1 (instead of the ui/language setting and the system&apos;s language)</translation>
    </message>
    <message>
        <source>код</source>
        <translation>code</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Полоса прокрутки</source>
        <translation>Scroll bar</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Поле ввода</source>
        <translation>Input field</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Волнетика</source>
        <translation>Volnetika</translation>
    </message>
    <message>
        <source>Фильмы (*.mp4 *.m4v *.avi *.mkv *.webm *.mov *.mpg *.mpeg *.wmv *.ogv *.flv *.3gp)</source>
        <translation>Films (*.mp4 *.m4v *.avi *.mkv *.webm *.mov *.mpg *.mpeg *.wmv *.ogv *.flv *.3gp)</translation>
    </message>
    <message>
        <source>Рисунки и слайды (*.png *.jpg *.jpeg *.gif *.bmp *.svg *.webp *.tif *.tiff)</source>
        <translation>Pictures and slides (*.png *.jpg *.jpeg *.gif *.bmp *.svg *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Фильм или слайд</source>
        <translation>Film or slide</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>GasSpectraWindow</name>
    <message>
        <source>Примеры спектров</source>
        <translation>Spectra examples</translation>
    </message>
    <message>
        <source>Лабораторная работа № 7</source>
        <translation>Laboratory work 7</translation>
    </message>
    <message>
        <source>Демонстрация спектров</source>
        <translation>Spectra demonstration</translation>
    </message>
    <message>
        <source>Выберите цвет линий, которые Вы видите в спектре излучения газа.</source>
        <translation>Choose the colours of the lines you see in the emission spectrum of the gas.</translation>
    </message>
    <message>
        <source> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Нажмите «Очистить»</source>
        <translation> Choose a chemical element. Press “Start”. When you see the emission lines of the gas, press “Stop”. Press “Clear”</translation>
    </message>
    <message>
        <source> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп».</source>
        <translation> Choose a chemical element. Press “Start”. When you see the emission lines of the gas, press “Stop”.</translation>
    </message>
    <message>
        <source> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Сравните, сделайте вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите «Очистить»</source>
        <translation> Choose a chemical element. Press “Start”. When you see the emission lines of the gas, press “Stop”. Compare, draw a conclusion, take a screenshot with Paint. Save it in your folder. Press “Clear”</translation>
    </message>
    <message>
        <source> Сделайте копию экрана (скриншот) и, вставив в Paint, сохраните её в свою папку</source>
        <translation> Take a screenshot, paste it into Paint and save it in your folder</translation>
    </message>
    <message>
        <source>Выберите химический элемент и нажмите кнопку «Пуск». Измените ширину щели коллиматора, выберите другие элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите «Очистить»</source>
        <translation>Choose a chemical element and press “Start”. Change the width of the collimator slit, choose other elements. A click on the spectrum gives the wavelength of the light and its colour. Press “Clear”</translation>
    </message>
    <message>
        <source>Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не меняется. При неверном выборе появятся новые линии.</source>
        <translation>Choose the gases whose spectra are in this gas mixture. If a gas is chosen rightly, the spectrogram does not change. A wrong choice adds new lines.</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Спектр  поглощения</source>
        <translation>Absorption  spectrum</translation>
    </message>
    <message>
        <source>Спектр  излучения</source>
        <translation>Emission  spectrum</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора</source>
        <translation>Collimator slit width</translation>
    </message>
    <message>
        <source>«Наблюдение спектров излучения газов»</source>
        <translation>“Observing the emission spectra of gases”</translation>
    </message>
    <message>
        <source>Смесь газов</source>
        <translation>Gas mixture</translation>
    </message>
    <message>
        <source>Ширина щели</source>
        <translation>Slit width</translation>
    </message>
    <message>
        <source>Смесь газов H, He и Na</source>
        <translation>Mixture of the gases H, He and Na</translation>
    </message>
    <message>
        <source>Смесь газов — задание</source>
        <translation>Gas mixture: task</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Спектр излучения</source>
        <translation>Emission spectrum</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора %1 мм</source>
        <translation>Collimator slit width %1 mm</translation>
    </message>
    <message>
        <source>%1 нм   %2 мкм.  Цвет %3</source>
        <translation>%1 nm   %2 µm.  Colour %3</translation>
    </message>
</context>
<context>
    <name>Gases</name>
    <message>
        <source>натрий</source>
        <translation>sodium</translation>
    </message>
    <message>
        <source>водород</source>
        <translation>hydrogen</translation>
    </message>
    <message>
        <source>гелий</source>
        <translation>helium</translation>
    </message>
    <message>
        <source>аргон</source>
        <translation>argon</translation>
    </message>
    <message>
        <source>магний</source>
        <translation>magnesium</translation>
    </message>
    <message>
        <source>ртуть</source>
        <translation>mercury</translation>
    </message>
    <message>
        <source>криптон</source>
        <translation>krypton</translation>
    </message>
    <message>
        <source>неон</source>
        <translation>neon</translation>
    </message>
    <message>
        <source>кальций</source>
        <translation>calcium</translation>
    </message>
</context>
<context>
    <name>GratingCalculator</name>
    <message>
        <source>Введите X ≠ 0</source>
        <translation>Enter X ≠ 0</translation>
    </message>
    <message>
        <source>Введите k ≠ 0</source>
        <translation>Enter k ≠ 0</translation>
    </message>
    <message>
        <source>Вне диапазона</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 µm</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Период диф. решётки</source>
        <translation>Grating period</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Число длин волн</source>
        <translation>Number of wavelengths</translation>
    </message>
    <message>
        <source>Показать все</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Катет Y</source>
        <translation>Leg Y</translation>
    </message>
    <message>
        <source>Катет X</source>
        <translation>Leg X</translation>
    </message>
    <message>
        <source>Порядок спектра k</source>
        <translation>Spectrum order k</translation>
    </message>
    <message>
        <source>Кликните мышкой по форме, выберите другой цвет, нажмите на кнопку «Калькулятор», нажмите кнопку «=», затем кнопку «Показать все»</source>
        <translation>Click the window, choose another colour, press “Calculator”, press “=”, then “Show all”</translation>
    </message>
</context>
<context>
    <name>GratingLab</name>
    <message>
        <source>Лабораторная работа № 6</source>
        <translation>Laboratory work 6</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора</source>
        <translation>Collimator slit width</translation>
    </message>
    <message>
        <source>Ваше значение длины волны</source>
        <translation>Your value of the wavelength</translation>
    </message>
    <message>
        <source>Компьютер вычислил</source>
        <translation>Computed value</translation>
    </message>
    <message>
        <source>Лабораторная работа № 6            «Измерение длины световой волны»</source>
        <translation>Laboratory work 6            “Measuring the wavelength of light”</translation>
    </message>
    <message>
        <source>Длина    волны     вычисленная   компьютером</source>
        <translation>Wavelength    computed    by the program</translation>
    </message>
    <message>
        <source>Длина    волны     измеренная    Вами. (Спектр излучения)</source>
        <translation>Wavelength    measured    by you. (Emission spectrum)</translation>
    </message>
    <message>
        <source> Введите b=                  мм</source>
        <translation> Enter b=                  mm</translation>
    </message>
    <message>
        <source>d=                     мм</source>
        <translation>d=                     mm</translation>
    </message>
    <message>
        <source> a=                 мм</source>
        <translation> a=                 mm</translation>
    </message>
    <message>
        <source> Введите длину волны в мкм и      нажмите «Пуск» или  Enter</source>
        <translation> Enter the wavelength in µm and      press “Start” or  Enter</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале клик мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Нажмите «Пуск».</source>
        <translation>Enter k, the order of the spectrum, enter “b” (press “Coordinate b” and click the white scale), compute and enter the wavelength; if the lines coincide, all is right. An error of 0.025 µm is allowed. Make several measurements. Press “Start”.</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b», нажмите «Координата b» и на белой шкале клик мышкой, вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».</source>
        <translation>Enter k, the order of the spectrum, enter “b”, press “Coordinate b” and click the white scale, compute and enter the wavelength; if the lines coincide, all is right. An error of 0.025 µm is allowed. Press “Start”.</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b», вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Далее нажмите «Пуск» и «Координата b»</source>
        <translation>Enter k, the order of the spectrum, enter “b”, compute and enter the wavelength; if the lines coincide, all is right. An error of 0.025 µm is allowed. Then press “Start” and “Coordinate b”</translation>
    </message>
    <message>
        <source>Введите длину волны «Координата b» и нажмите «Пуск» или Enter! После завершения работы сделайте копию экрана и сохраните её через «Paint» в своей папке.</source>
        <translation>Enter the wavelength (“Coordinate b”) and press “Start” or Enter! When you have finished, take a screenshot and save it with “Paint” in your folder.</translation>
    </message>
    <message>
        <source>Введите длину волны («Координата b») и нажмите «Пуск» или Enter!</source>
        <translation>Enter the wavelength (“Coordinate b”) and press “Start” or Enter!</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».</source>
        <translation>Enter k, the order of the spectrum, enter “b” (press “Coordinate b” and click the white scale), compute and enter the wavelength; if the lines coincide, all is right. An error of 0.025 µm is allowed. Press “Start”.</translation>
    </message>
    <message>
        <source>Вычислите точнее</source>
        <translation>Compute more precisely</translation>
    </message>
    <message>
        <source>Введите k и a</source>
        <translation>Enter k and a</translation>
    </message>
    <message>
        <source>Координата b</source>
        <translation>Coordinate b</translation>
    </message>
    <message>
        <source>Контрольные вопросы</source>
        <translation>Review questions</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ширина щели</source>
        <translation>Slit width</translation>
    </message>
    <message>
        <source>b, мм</source>
        <translation>b, mm</translation>
    </message>
    <message>
        <source>d, мм</source>
        <translation>d, mm</translation>
    </message>
    <message>
        <source>a, мм</source>
        <translation>a, mm</translation>
    </message>
    <message>
        <source>Ваше значение длины волны, мкм</source>
        <translation>Your value of the wavelength, µm</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Шкала</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора %1 мм</source>
        <translation>Collimator slit width %1 mm</translation>
    </message>
    <message>
        <source>%1 нм   %2 мкм.  Цвет %3</source>
        <translation>%1 nm   %2 µm.  Colour %3</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 µm</translation>
    </message>
    <message>
        <source>Выполните работу по описанию в учебнике. Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. Результаты выпишите в таблицу в мкм. Нажмите кнопку «Справка».</source>
        <translation>Do the work as the textbook describes it. Enter k, the order of the spectrum, enter “b” (press “Coordinate b” and click the white scale), compute and enter the wavelength; if the lines coincide, all is right. An error of 0.025 µm is allowed. Make several measurements. Take a screenshot and save it with Paint in your folder for this work. Write the results in µm into a table. Press the “Help” button.</translation>
    </message>
    <message>
        <source>1) Вычислите длину волны зелёного света в спектре 1-го порядка.        2) Вычислите длину волны красного света в спектре 1-го порядка.        3) Вычислите длину волны фиолетового света в спектре 2-го порядка.                           4) Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. Нажмите кнопку «Задание».</source>
        <translation>1) Compute the wavelength of green light in the first-order spectrum.        2) Compute the wavelength of red light in the first-order spectrum.        3) Compute the wavelength of violet light in the second-order spectrum.                           4) Take a screenshot and save it with Paint in your folder for this work. Press the “Task” button.</translation>
    </message>
    <message>
        <source>1) Почему лучи красного света отклоняются на больший угол?                    2) Для спектра какого порядка вычисления будут точнее и почему? 3) Чем отличается дифракционный спектр от дисперсионного? </source>
        <translation>1) Why are red rays deflected through a larger angle?                    2) For which order of the spectrum is the computation more precise, and why? 3) How does a diffraction spectrum differ from a dispersion spectrum? </translation>
    </message>
    <message>
        <source>%1мм</source>
        <translation>%1mm</translation>
    </message>
</context>
<context>
    <name>InstructionWindow</name>
    <message>
        <source>1. Откройте папку Вашего класса, откройте папку «Лабораторные работы».</source>
        <translation>1. Open your class folder, then open the folder “Laboratory work”.</translation>
    </message>
    <message>
        <source>2. Выберите папку с текущей лабораторной работой.</source>
        <translation>2. Choose the folder of the current laboratory work.</translation>
    </message>
    <message>
        <source>3. Выполните работу по описанию учебника.</source>
        <translation>3. Do the work as the textbook describes it.</translation>
    </message>
    <message>
        <source>4. Выберите работу в программе «Волнетика» / «Исследование» / № работы.</source>
        <translation>4. Choose the work in the program: “Volnetika” / “Research” / work number.</translation>
    </message>
    <message>
        <source>5. Следуйте указаниям в программе соответствующей лабораторной работы.</source>
        <translation>5. Follow the directions in the program for that laboratory work.</translation>
    </message>
    <message>
        <source>6. Полученные результаты сохраните в своей папке с данной работой.</source>
        <translation>6. Save your results in your folder for this work.</translation>
    </message>
    <message>
        <source>7. В некоторых работах можно сделать копию экрана, сохранив её через Paint в той же папке.</source>
        <translation>7. In some works you can take a screenshot and save it with Paint in the same folder.</translation>
    </message>
    <message>
        <source>8. Желаю удачи!</source>
        <translation>8. Good luck!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Задачи: волновая оптика</source>
        <translation>Problems: wave optics</translation>
    </message>
    <message>
        <source>Задачи: квантовая физика</source>
        <translation>Problems: quantum physics</translation>
    </message>
    <message>
        <source>Задачи: преломление света</source>
        <translation>Problems: refraction of light</translation>
    </message>
    <message>
        <source>Тесты — спектры</source>
        <translation>Tests: spectra</translation>
    </message>
    <message>
        <source>Лабораторная работа № 4</source>
        <translation>Laboratory work 4</translation>
    </message>
    <message>
        <source>Лабораторная работа № 6</source>
        <translation>Laboratory work 6</translation>
    </message>
    <message>
        <source>Лабораторная работа № 7</source>
        <translation>Laboratory work 7</translation>
    </message>
    <message>
        <source>Смесь газов</source>
        <translation>Gas mixture</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Записей: %1.</source>
        <translation>Records: %1.</translation>
    </message>
    <message>
        <source> Средняя оценка: %1.</source>
        <translation> Mean mark: %1.</translation>
    </message>
    <message>
        <source> Верно: %1.</source>
        <translation> Right: %1.</translation>
    </message>
    <message>
        <source>%1 — %2 из %3</source>
        <translation>%1 — %2 of %3</translation>
    </message>
    <message>
        <source>Средняя оценка по работам</source>
        <translation>Mean mark by work</translation>
    </message>
    <message>
        <source>Оценок нет</source>
        <translation>No marks</translation>
    </message>
    <message>
        <source>Волновая оптика</source>
        <translation>Wave optics</translation>
    </message>
    <message>
        <source>Квантовая физика</source>
        <translation>Quantum physics</translation>
    </message>
    <message>
        <source>Преломление</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Тесты</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Лаб. № 4</source>
        <translation>Lab 4</translation>
    </message>
    <message>
        <source>Лаб. № 6</source>
        <translation>Lab 6</translation>
    </message>
    <message>
        <source>Лаб. № 7</source>
        <translation>Lab 7</translation>
    </message>
    <message>
        <source>Журнал результатов</source>
        <translation>Journal of results</translation>
    </message>
    <message>
        <source>Напечатано %1</source>
        <translation>Printed %1</translation>
    </message>
    <message>
        <source>Отбор: %1</source>
        <translation>Selection: %1</translation>
    </message>
    <message>
        <source>Ваши имя и фамилия? Результат запишется в журнал.</source>
        <translation>Your first name and surname? The result goes into the journal.</translation>
    </message>
    <message>
        <source>Запись результата</source>
        <translation>Recording the result</translation>
    </message>
    <message>
        <source>Журнал сейчас занят другой программой. Результат сохранён и будет записан в журнал позже — продолжайте работу.</source>
        <translation>The journal is busy in another program. The result is saved and will go into the journal later: carry on working.</translation>
    </message>
    <message>
        <source>Результат не удалось сохранить в журнал (%1). Не закрывайте программу и сообщите учителю: программа попробует записать его снова со следующим результатом.</source>
        <translation>The result could not be saved in the journal (%1). Do not close the program and tell your teacher: the program will try to write it again with the next result.</translation>
    </message>
    <message>
        <source>это не журнал Волнетики или файл повреждён</source>
        <translation>this is not a Volnetika journal, or the file is damaged</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы</source>
        <translation>the file was written by a newer version of the program</translation>
    </message>
    <message>
        <source>файл не открывается</source>
        <translation>the file does not open</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>the file is busy in another program</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>диск заполнен</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>папка недоступна</source>
        <translation>the folder cannot be reached</translation>
    </message>
    <message>
        <source>папка не читается</source>
        <translation>the folder cannot be read</translation>
    </message>
    <message>
        <source>ошибка чтения или записи</source>
        <translation>read or write error</translation>
    </message>
    <message>
        <source>нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)</source>
        <translation>no SQLite driver for Qt (package libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>это папка, а не файл журнала</source>
        <translation>this is a folder, not a journal file</translation>
    </message>
    <message>
        <source>это не обычный файл (канал или устройство)</source>
        <translation>this is not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>это ссылка на файл вне общей папки</source>
        <translation>this is a link to a file outside the shared folder</translation>
    </message>
    <message>
        <source>файл слишком большой (%1 МБ)</source>
        <translation>the file is too large (%1 MB)</translation>
    </message>
    <message>
        <source>в файле есть представления или триггеры — журнал Волнетики их не содержит</source>
        <translation>the file has views or triggers, which a Volnetika journal never has</translation>
    </message>
    <message>
        <source>таблица записей устроена не так, как в журнале Волнетики</source>
        <translation>the records table is not laid out as in a Volnetika journal</translation>
    </message>
    <message>
        <source>файл читается слишком долго (дольше %1 с)</source>
        <translation>the file takes too long to read (over %1 s)</translation>
    </message>
    <message>
        <source>записи других компьютеров, не того, чей это файл: %1</source>
        <translation>records of other computers than the one this file belongs to: %1</translation>
    </message>
    <message>
        <source>записи с теми же номерами, что в других файлах, но с другим содержанием: %1</source>
        <translation>records with the same numbers as in other files but other contents: %1</translation>
    </message>
    <message>
        <source>Запись другого компьютера в файле этого компьютера: её могли подложить.</source>
        <translation>A record of another computer in this computer&apos;s file: it may have been planted.</translation>
    </message>
    <message>
        <source>Запись с тем же номером, но другим содержанием есть в другом файле: одна из них подложена.</source>
        <translation>Another file holds a record with the same number but other contents: one of them was planted.</translation>
    </message>
    <message>
        <source>Текст записи слишком длинный и показан не целиком.</source>
        <translation>The text of the record is too long and is not shown in full.</translation>
    </message>
    <message>
        <source>после удаления записи снова в файле (%1)</source>
        <translation>the records are back in the file after deletion (%1)</translation>
    </message>
    <message>
        <source>программа установлена не полностью: нет библиотеки журнала (%1)</source>
        <translation>the program is not fully installed: the journal library is missing (%1)</translation>
    </message>
    <message>
        <source>R = %1 мм; AE = %2 мм; CD = %3 мм; n = %4; Δn = %5</source>
        <translation>R = %1 mm; AE = %2 mm; CD = %3 mm; n = %4; Δn = %5</translation>
    </message>
    <message>
        <source>d = %1 мм; k = %2; b = %3 мм; a = %4 мм; λ ученика = %5 мкм; λ программы = %6 мкм</source>
        <translation>d = %1 mm; k = %2; b = %3 mm; a = %4 mm; pupil&apos;s λ = %5 µm; program&apos;s λ = %6 µm</translation>
    </message>
    <message>
        <source>%1 нм%2 — %3</source>
        <translation>%1 nm%2 — %3</translation>
    </message>
    <message>
        <source>Газы: %1. Отмечены линии: %2</source>
        <translation>Gases: %1. Lines marked: %2</translation>
    </message>
    <message>
        <source>Смесь: %1. Выбраны: %2</source>
        <translation>Mixture: %1. Chosen: %2</translation>
    </message>
    <message>
        <source>%1) %2 — %3</source>
        <translation>%1) %2 — %3</translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Вариант %1. %2. Ошибок: %3</source>
        <translation>Variant %1. %2. Mistakes: %3</translation>
    </message>
    <message>
        <source>Ответов: %1; ошибок: %2</source>
        <translation>Answers: %1; mistakes: %2</translation>
    </message>
    <message numerus="yes">
        <source>показаны только первые %n записей файла</source>
        <translation>
            <numerusform>only the first %n record of the file is shown</numerusform>
            <numerusform>only the first %n records of the file are shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>длинные тексты показаны не целиком, до %n знаков (записей: %1)</source>
        <translation>
            <numerusform>long texts are cut to %n character (records: %1)</numerusform>
            <numerusform>long texts are cut to %n characters (records: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>запечатанные записи, которые не открываются ключом учителя (изменены после записи): %1</source>
        <translation>sealed records that the teacher&apos;s key does not open (changed after they were written): %1</translation>
    </message>
    <message>
        <source>запечатанные записи не прочитаны — нужен пароль учителя: %1</source>
        <translation>sealed records not read — the teacher&apos;s password is needed: %1</translation>
    </message>
    <message>
        <source>Запечатанная запись не открывается ключом учителя: её изменили после записи. Имя и оценка не показаны.</source>
        <translation>The teacher&apos;s key does not open this sealed record: it was changed after it was written. The name and the mark are not shown.</translation>
    </message>
    <message>
        <source>не задан открытый ключ учителя (journal/teacherPublicKey): записи ждут на этом компьютере, чтобы в общей папке никто, кроме учителя, не прочитал их</source>
        <translation>the teacher&apos;s public key is not set (journal/teacherPublicKey): the records wait on this computer, so that nobody but the teacher can read them in the shared folder</translation>
    </message>
    <message>
        <source>сервер журнала %1:%2, база %3</source>
        <translation>the journal server %1:%2, database %3</translation>
    </message>
    <message>
        <source>порт сервера журнала «%1» — не число от 1 до 65535</source>
        <translation>the journal server&apos;s port “%1” is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>в пути к сертификату сервера журнала «%1» есть «;»</source>
        <translation>the path to the journal server&apos;s certificate “%1” contains “;”</translation>
    </message>
    <message>
        <source>не задано имя для входа компьютеров учеников на сервер журнала (journal/server_user)</source>
        <translation>no login name is set for the pupils&apos; computers on the journal server (journal/server_user)</translation>
    </message>
    <message>
        <source>нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql): сервер журнала недоступен</source>
        <translation>Qt has no PostgreSQL driver (package libqt6sql6-psql): the journal server cannot be used</translation>
    </message>
    <message>
        <source>сервер журнала недоступен (%1)</source>
        <translation>the journal server cannot be reached (%1)</translation>
    </message>
    <message>
        <source>сервер журнала отказал (%1)</source>
        <translation>the journal server refused (%1)</translation>
    </message>
    <message>
        <source>после удаления записи остались на сервере (%1)</source>
        <translation>records are still on the server after deleting (%1)</translation>
    </message>
    <message>
        <source>вход на сервер журнала не выполнен</source>
        <translation>not signed in to the journal server</translation>
    </message>
    <message>
        <source>и ещё работ: %1</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Журнал результатов</source>
        <translation>Journal of results</translation>
    </message>
    <message>
        <source>С</source>
        <translation>From</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Все работы</source>
        <translation>All works</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>часть имени</source>
        <translation>part of the name</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Сохранить в CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Удалить…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>Дата с</source>
        <translation>Date from</translation>
    </message>
    <message>
        <source>Дата по</source>
        <translation>Date to</translation>
    </message>
    <message>
        <source>Записи журнала</source>
        <translation>Journal records</translation>
    </message>
    <message>
        <source>Сводка</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Диаграмма: средняя оценка по работам</source>
        <translation>Chart: mean mark by work</translation>
    </message>
    <message>
        <source>Непрочитанные файлы</source>
        <translation>Unread files</translation>
    </message>
    <message>
        <source>Не прочитан файл %1: %2</source>
        <translation>File %1 was not read: %2</translation>
    </message>
    <message>
        <source>Файл %1: %2</source>
        <translation>File %1: %2</translation>
    </message>
    <message>
        <source> Под сомнением (красным): %1 — причина в подсказке к строке.</source>
        <translation> In doubt (red): %1; the reason is in the row&apos;s tooltip.</translation>
    </message>
    <message>
        <source> Файлы ещё читаются…</source>
        <translation> Files are still being read…</translation>
    </message>
    <message>
        <source>Сохранить журнал</source>
        <translation>Save the journal</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>журнал-%1.csv</source>
        <translation>journal-%1.csv</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation>Could not save the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось напечатать журнал.</source>
        <translation>Could not print the journal.</translation>
    </message>
    <message>
        <source>с %1 по %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>имя содержит «%1»</source>
        <translation>name contains “%1”</translation>
    </message>
    <message>
        <source>Выберите в таблице записи, которые нужно удалить.</source>
        <translation>Select the records to delete in the table.</translation>
    </message>
    <message>
        <source>Удалить выбранные записи (%1)? Вернуть их будет нельзя.</source>
        <translation>Delete the selected records (%1)? They cannot be brought back.</translation>
    </message>
    <message>
        <source>Не удалось удалить записи из файла %1: %2</source>
        <translation>Could not delete records from the file %1: %2</translation>
    </message>
    <message>
        <source>Вход на сервер журнала</source>
        <translation>Sign in to the journal server</translation>
    </message>
    <message>
        <source>Журнал хранится на %1. Войдите под своим именем учителя: пароль нигде не сохраняется.</source>
        <translation>The journal is kept on %1. Sign in with your teacher&apos;s name: the password is not stored anywhere.</translation>
    </message>
    <message>
        <source>&amp;Имя:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Пароль:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Войти</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Спектры</source>
        <translation>Spectra</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Исследование</source>
        <translation>Research</translation>
    </message>
    <message>
        <source>Фильм и слайды</source>
        <translation>Film and slides</translation>
    </message>
    <message>
        <source>Задачи волновая оптика</source>
        <translation>Problems: wave optics</translation>
    </message>
    <message>
        <source>Примеры спектров</source>
        <translation>Spectra examples</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Тесты — спектры</source>
        <translation>Tests: spectra</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Задачи квантовая физика</source>
        <translation>Problems: quantum physics</translation>
    </message>
    <message>
        <source>Задачи преломление света</source>
        <translation>Problems: refraction</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Волнетика. На этом месте появится «Справка» при нажатии кнопки «Фильм и слайды»</source>
        <translation>Volnetika. Help appears here when you press “Film and slides”</translation>
    </message>
    <message>
        <source>Код цвета</source>
        <translation>Colour code</translation>
    </message>
    <message>
        <source>Смена слайда</source>
        <translation>Change slide</translation>
    </message>
    <message>
        <source>Программа предназначена для изучения тем 9–11 классов «Геометрическая оптика. Волновая оптика. Излучение и спектры», а также для выполнения лабораторных работ «Измерение показателя преломления стекла», «Измерение длины световой волны», «Наблюдение спектров излучения газов».</source>
        <translation>The program is for the topics of grades 9–11 “Geometric optics. Wave optics. Radiation and spectra” and for the laboratory works “Measuring the refractive index of glass”, “Measuring the wavelength of light” and “Observing the emission spectra of gases”.</translation>
    </message>
    <message>
        <source>С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку</source>
        <translation>Choose a test with the scroll bar and type your answers. Check each answer after you give it</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>№ дня недели?</source>
        <translation>Day of the week, number?</translation>
    </message>
    <message>
        <source>название дня недели?</source>
        <translation>Day of the week, name?</translation>
    </message>
    <message>
        <source>понедельник</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>среда</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>четверг</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>пятница</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>суббота</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>воскресенье</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Слайд %1: %2</source>
        <translation>Slide %1: %2</translation>
    </message>
    <message>
        <source>спектр видимого света</source>
        <translation>the visible spectrum</translation>
    </message>
    <message>
        <source>цвета спектра</source>
        <translation>the colours of the spectrum</translation>
    </message>
    <message>
        <source>чувствительность глаза и датчика</source>
        <translation>sensitivity of the eye and of a sensor</translation>
    </message>
    <message>
        <source>виды спектров</source>
        <translation>kinds of spectra</translation>
    </message>
    <message>
        <source>сплошной спектр</source>
        <translation>continuous spectrum</translation>
    </message>
    <message>
        <source>полосатые спектры молекул</source>
        <translation>band spectra of molecules</translation>
    </message>
    <message>
        <source>линейчатые спектры</source>
        <translation>line spectra</translation>
    </message>
    <message>
        <source>спектры других элементов</source>
        <translation>spectra of other elements</translation>
    </message>
    <message>
        <source>уровни энергии водорода</source>
        <translation>energy levels of hydrogen</translation>
    </message>
    <message>
        <source>излучение и поглощение</source>
        <translation>emission and absorption</translation>
    </message>
    <message>
        <source>спектры инертных газов</source>
        <translation>spectra of the noble gases</translation>
    </message>
    <message>
        <source>спектры ламп</source>
        <translation>spectra of lamps</translation>
    </message>
    <message>
        <source>спектральный анализ</source>
        <translation>spectral analysis</translation>
    </message>
    <message>
        <source>Выберите в диалоговом окне фильм или слайд и нажмите «Открыть»: он откроется в программе, которая показывает такие файлы.  Затем исследуйте явления интерференции и дифракции, нажав кнопку «Исследование» Кликнув по спектру 1 раз, увидите код цвета.С помощью скроллбара можно посмотреть разные слайды.</source>
        <translation>Choose a film or a slide in the dialog and press “Open”: it opens in the program that shows such files.  Then explore interference and diffraction with the “Research” button Click the spectrum once to see the colour code.Use the scroll bar to look through the slides.</translation>
    </message>
    <message>
        <source>%1                  длина&#xa0;волны %2 нм</source>
        <translation>%1                  wavelength %2 nm</translation>
    </message>
    <message>
        <source>Пароль учителя не задан, поэтому журнал не открывается.

Задайте его на компьютере учителя командой
    volnetika --set-teacher-password
от имени администратора — для всего компьютера (тогда его не заменит ни одна учётная запись ученика), иначе — для своей учётной записи. Команда выведет открытый ключ учителя: его записывают на компьютерах учеников, чтобы их результаты в общей папке мог прочитать только учитель. Подробно — в руководстве учителя.</source>
        <translation>The teacher&apos;s password is not set, so the journal does not open.

Set it on the teacher&apos;s computer with the command
    volnetika --set-teacher-password
run as the administrator for the whole computer (then no pupil&apos;s account can replace it), or else for your own account. The command prints the teacher&apos;s public key: it goes into the settings of the pupils&apos; computers, so that only the teacher can read their results in the shared folder. The teacher&apos;s guide tells more.</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Стрелки двигают метку (с Shift быстрее), Enter или пробел — щелчок в метке</source>
        <translation>Arrows move the marker (faster with Shift), Enter or Space clicks at the marker</translation>
    </message>
</context>
<context>
    <name>ProblemSetWindow</name>
    <message>
        <source>Оценка %1; ошибок — %2</source>
        <translation>Mark %1; mistakes: %2</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>При нажатии кнопки «%1» введите своё имя, выберите № задачи, решите её, введите ответ в требуемых единицах без наименования, затем смотрите результат.</source>
        <translation>Press “%1”, type your name, choose a problem number, solve the problem and type the answer in the units asked, without the unit name; then see the result.</translation>
    </message>
    <message>
        <source>При нажатии кнопки «%1» введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в требуемых единицах без наименования, затем смотрите результат.</source>
        <translation>Press “%1”, type your name and the variant number, choose a problem number, solve the problem and type the answer in the units asked, without the unit name; then see the result.</translation>
    </message>
    <message>
        <source>Если ответ состоит из двух частей, разделите их пробелом. Желаю успехов!</source>
        <translation>If the answer has two parts, separate them with a space. Good luck!</translation>
    </message>
    <message>
        <source>Ваше имя?</source>
        <translation>Your name?</translation>
    </message>
    <message>
        <source>выберите № варианта (1 или 2) или введите 3</source>
        <translation>choose the variant number (1 or 2) or type 3</translation>
    </message>
    <message>
        <source>Ответ к задаче № %1</source>
        <translation>Answer to problem %1</translation>
    </message>
    <message>
        <source>На сегодня всё! Жми «Выход»</source>
        <translation>That is all for today! Press “Exit”</translation>
    </message>
    <message>
        <source>Номер варианта должен быть 1, 2 или 3. Нажмите «%1» ещё раз.</source>
        <translation>The variant number must be 1, 2 or 3. Press “%1” again.</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Задачи</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Дополнительная задача</source>
        <translation>Extra problem</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Результат ответа</source>
        <translation>Result of the answer</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Задачи: волновая оптика</source>
        <translation>Problems: wave optics</translation>
    </message>
    <message>
        <source>Задачи: квантовая физика</source>
        <translation>Problems: quantum physics</translation>
    </message>
    <message>
        <source>Задачи: преломление света</source>
        <translation>Problems: refraction of light</translation>
    </message>
    <message>
        <source>Вы использовали все попытки для варианта %1</source>
        <translation>You have used every attempt for variant %1</translation>
    </message>
</context>
<context>
    <name>RainbowWindow</name>
    <message>
        <source>Радуга</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Радуга 1</source>
        <translation>Rainbow 1</translation>
    </message>
    <message>
        <source>Радуга 2</source>
        <translation>Rainbow 2</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Каждый</source>
        <translation>Richard</translation>
    </message>
    <message>
        <source>Охотник</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>Желает</source>
        <translation>York</translation>
    </message>
    <message>
        <source>Знать</source>
        <translation>Gave</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Battle</translation>
    </message>
    <message>
        <source>Сидит</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Фазан</source>
        <translation>Vain</translation>
    </message>
    <message>
        <source>Как</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Однажды</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Жак</source>
        <translation>Your</translation>
    </message>
    <message>
        <source>Звонарь</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Головой</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Сломал</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Фонарь</source>
        <translation>Verse</translation>
    </message>
</context>
<context>
    <name>RefractionLab</name>
    <message>
        <source>ср.</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>Лабораторная работа № 4 «Измерение относительного показателя преломления стекла»</source>
        <translation>Laboratory work 4 “Measuring the relative refractive index of glass”</translation>
    </message>
    <message>
        <source>Лабораторная работа № 4</source>
        <translation>Laboratory work 4</translation>
    </message>
    <message>
        <source>Введите данные в миллиметрах. Эти данные в качестве примера</source>
        <translation>Enter the data in millimetres. These data are an example</translation>
    </message>
    <message>
        <source>Введите данные в миллиметрах.</source>
        <translation>Enter the data in millimetres.</translation>
    </message>
    <message>
        <source>Введите данные в миллиметрах и нажмите «Пуск»</source>
        <translation>Enter the data in millimetres and press “Start”</translation>
    </message>
    <message>
        <source>Катет не может быть больше гипотенузы!</source>
        <translation>A leg cannot be longer than the hypotenuse!</translation>
    </message>
    <message>
        <source>Введите данные</source>
        <translation>Enter the data</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Выполните работу по описанию в учебнике. После выполнения построений измерьте катеты и введите их в соответствующие окна программы. Результаты выпишите в тетрадь. После 2–3 измерений сравните результат и сделайте вывод. Нажмите «Пуск», смотрите образец, а также ход лучей в призме.</source>
        <translation>Do the work as the textbook describes it. When the construction is done, measure the legs and enter them in the program&apos;s boxes. Write the results in your exercise book. After 2–3 measurements compare the results and draw a conclusion. Press “Start” and look at the example and at the path of the rays in the prism.</translation>
    </message>
    <message>
        <source>Радужная полоска</source>
        <translation>Rainbow strip</translation>
    </message>
    <message>
        <source>Построение</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Призма</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>Сравнение результатов</source>
        <translation>Compare results</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Скорость призмы</source>
        <translation>Prism speed</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Введите радиус окружности (Enter)</source>
        <translation>Enter the radius of the circle (Enter)</translation>
    </message>
    <message>
        <source>Введите верхний катет (Enter)</source>
        <translation>Enter the upper leg (Enter)</translation>
    </message>
    <message>
        <source>Введите нижний катет (Enter)</source>
        <translation>Enter the lower leg (Enter)</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Воздух</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Стекло</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Ход лучей для данного значения n = %1</source>
        <translation>Path of the rays for this value n = %1</translation>
    </message>
</context>
<context>
    <name>SlideTests</name>
    <message>
        <source>Оценка %1; ошибок — %2</source>
        <translation>Mark %1; mistakes: %2</translation>
    </message>
    <message>
        <source>Тесты — спектры</source>
        <translation>Tests: spectra</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Wrong!</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Ввод ответа</source>
        <translation>Enter answer</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Тест %1</source>
        <translation>Test %1</translation>
    </message>
    <message>
        <source>Выбор теста</source>
        <translation>Choose a test</translation>
    </message>
    <message>
        <source>Стрелки: предыдущий и следующий тест</source>
        <translation>Arrows: previous and next test</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
</context>
<context>
    <name>Slides</name>
    <message>
        <source>Волнетика</source>
        <translation>Volnetika</translation>
    </message>
    <message>
        <source>свет и цвет</source>
        <translation>light and colour</translation>
    </message>
    <message>
        <source>Уровни энергии атома водорода</source>
        <translation>Energy levels of the hydrogen atom</translation>
    </message>
    <message>
        <source>E, эВ</source>
        <translation>E, eV</translation>
    </message>
    <message>
        <source>Лайман (УФ)</source>
        <translation>Lyman (UV)</translation>
    </message>
    <message>
        <source>Бальмер (видимый)</source>
        <translation>Balmer (visible)</translation>
    </message>
    <message>
        <source>Пашен (ИК)</source>
        <translation>Paschen (IR)</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;n&lt;/sub&gt; = −13,6 эВ / n&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>E&lt;sub&gt;n&lt;/sub&gt; = −13.6 eV / n&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Переходя на нижний уровень, атом излучает фотон.</source>
        <translation>Dropping to a lower level, the atom emits a photon.</translation>
    </message>
    <message>
        <source>Серия Бальмера:</source>
        <translation>Balmer series:</translation>
    </message>
    <message>
        <source>Видимая часть спектра водорода</source>
        <translation>Visible part of the hydrogen spectrum</translation>
    </message>
    <message>
        <source>Излучение и поглощение света атомом</source>
        <translation>Emission and absorption of light by an atom</translation>
    </message>
    <message>
        <source>R ≈ 1,097·10&lt;sup&gt;7&lt;/sup&gt; м&lt;sup&gt;−1&lt;/sup&gt;</source>
        <translation>R ≈ 1.097·10&lt;sup&gt;7&lt;/sup&gt; m&lt;sup&gt;−1&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>n&#xa0;=&#xa0;1: серия Лаймана (УФ), n&#xa0;=&#xa0;2: Бальмера (видимая), n&#xa0;=&#xa0;3: Пашена (ИК)</source>
        <translation>n = 1: Lyman series (UV), n = 2: Balmer (visible), n = 3: Paschen (IR)</translation>
    </message>
    <message>
        <source>Испускание</source>
        <translation>Emission</translation>
    </message>
    <message>
        <source>Поглощение</source>
        <translation>Absorption</translation>
    </message>
    <message>
        <source>фотон hν</source>
        <translation>photon hν</translation>
    </message>
    <message>
        <source>переход вниз: атом излучает</source>
        <translation>transition down: the atom emits</translation>
    </message>
    <message>
        <source>переход вверх: атом поглощает</source>
        <translation>transition up: the atom absorbs</translation>
    </message>
    <message>
        <source>Спектр испускания</source>
        <translation>Emission spectrum</translation>
    </message>
    <message>
        <source>Спектр поглощения</source>
        <translation>Absorption spectrum</translation>
    </message>
    <message>
        <source>Тёмные линии Бальмера даёт водород холоднее источника, но горячий, как в атмосфере звезды. Холодный водород (атомы на уровне n = 1) поглощает только ультрафиолет.</source>
        <translation>The dark Balmer lines come from hydrogen cooler than the source but still hot, as in a star&apos;s atmosphere. Cold hydrogen (atoms at level n = 1) absorbs only ultraviolet.</translation>
    </message>
    <message>
        <source>Виды спектров испускания</source>
        <translation>Kinds of emission spectra</translation>
    </message>
    <message>
        <source>1. Сплошной спектр</source>
        <translation>1. Continuous spectrum</translation>
    </message>
    <message>
        <source>Все длины волн подряд, без промежутков. Его дают раскалённые твёрдые тела, жидкости и плотные газы: нить лампы накаливания, Солнце.</source>
        <translation>All wavelengths in a row, with no gaps. It comes from hot solids, liquids and dense gases: the filament of a lamp, the Sun.</translation>
    </message>
    <message>
        <source>2. Линейчатый спектр (водород)</source>
        <translation>2. Line spectrum (hydrogen)</translation>
    </message>
    <message>
        <source>Отдельные яркие линии на тёмном фоне. Его дают атомы разреженного светящегося газа. У каждого химического элемента свой набор линий.</source>
        <translation>Separate bright lines on a dark background. It comes from the atoms of a thin glowing gas. Each chemical element has its own set of lines.</translation>
    </message>
    <message>
        <source>3. Полосатый спектр (молекулы C₂ в пламени)</source>
        <translation>3. Band spectrum (C₂ molecules in a flame)</translation>
    </message>
    <message>
        <source>Полосы, каждая из множества близко расположенных линий. Его дают молекулы газа.</source>
        <translation>Bands, each of many closely spaced lines. It comes from gas molecules.</translation>
    </message>
    <message>
        <source>Сплошной спектр и его источники</source>
        <translation>The continuous spectrum and its sources</translation>
    </message>
    <message>
        <source>Излучение нагретого тела (закон Планка)</source>
        <translation>Radiation of a hot body (Planck&apos;s law)</translation>
    </message>
    <message>
        <source>%1&#xa0;К, максимум %2&#xa0;нм</source>
        <translation>%1 K, peak %2 nm</translation>
    </message>
    <message>
        <source>λ&lt;sub&gt;max&lt;/sub&gt;·T ≈ 2,9·10&lt;sup&gt;−3&lt;/sup&gt; м·К</source>
        <translation>λ&lt;sub&gt;max&lt;/sub&gt;·T ≈ 2.9·10&lt;sup&gt;−3&lt;/sup&gt; m·K</translation>
    </message>
    <message>
        <source>Чем горячее тело, тем короче волна максимума (закон Вина) и тем ярче свечение.</source>
        <translation>The hotter the body, the shorter the wavelength of the peak (Wien&apos;s law) and the brighter the glow.</translation>
    </message>
    <message>
        <source>Солнце (его плотные раскалённые газы)</source>
        <translation>the Sun (its dense hot gases)</translation>
    </message>
    <message>
        <source>нить лампы накаливания</source>
        <translation>the filament of an incandescent lamp</translation>
    </message>
    <message>
        <source>расплавленный металл</source>
        <translation>molten metal</translation>
    </message>
    <message>
        <source>угли в костре</source>
        <translation>embers in a campfire</translation>
    </message>
    <message>
        <source>Его дают твёрдые тела, жидкости и плотные газы, нагретые до высокой температуры:</source>
        <translation>It comes from solids, liquids and dense gases heated to a high temperature:</translation>
    </message>
    <message>
        <source>Цвет кружка — цвет свечения.</source>
        <translation>The colour of the circle is the colour of the glow.</translation>
    </message>
    <message>
        <source>Полосатые спектры молекул</source>
        <translation>Band spectra of molecules</translation>
    </message>
    <message>
        <source>Атомы в молекуле колеблются и вращаются, поэтому молекулы излучают не отдельные линии, а полосы — группы очень близких линий.</source>
        <translation>The atoms in a molecule vibrate and rotate, so molecules emit not separate lines but bands: groups of very close lines.</translation>
    </message>
    <message>
        <source>Молекулы углерода C₂ — голубое пламя газовой горелки</source>
        <translation>Carbon molecules C₂: the blue flame of a gas burner</translation>
    </message>
    <message>
        <source>Молекулы азота N₂ — разряд в азоте (самые яркие полосы — в ультрафиолете)</source>
        <translation>Nitrogen molecules N₂: a discharge in nitrogen (the brightest bands are in the ultraviolet)</translation>
    </message>
    <message>
        <source>Полоса C₂ у 516,5 нм под увеличением</source>
        <translation>The C₂ band at 516.5 nm magnified</translation>
    </message>
    <message>
        <source>край полосы (кант)</source>
        <translation>band head</translation>
    </message>
    <message>
        <source>Линии сгущаются к краю полосы и редеют в сторону коротких волн.</source>
        <translation>The lines crowd together at the band head and thin out towards shorter waves.</translation>
    </message>
    <message>
        <source>нм</source>
        <translation>nm</translation>
    </message>
    <message>
        <source>Лампа накаливания и энергосберегающая лампа</source>
        <translation>Incandescent lamp and energy-saving lamp</translation>
    </message>
    <message>
        <source>Лампа накаливания: сплошной спектр (нить ≈ 2700 К)</source>
        <translation>Incandescent lamp: continuous spectrum (filament ≈ 2700 K)</translation>
    </message>
    <message>
        <source>Компактная люминесцентная лампа: линии ртути и люминофоров</source>
        <translation>Compact fluorescent lamp: lines of mercury and of the phosphors</translation>
    </message>
    <message>
        <source>Нить лампы накаливания больше всего излучает в инфракрасной области — это тепло. В люминесцентной лампе ультрафиолет паров ртути (254 нм) заставляет светиться люминофор: подписаны линии ртути и красная линия люминофора.</source>
        <translation>The filament of an incandescent lamp radiates most in the infrared: that is heat. In a fluorescent lamp the ultraviolet of mercury vapour (254 nm) makes the phosphor glow; the lines of mercury and the red line of the phosphor are labelled.</translation>
    </message>
    <message>
        <source>Спектральный анализ</source>
        <translation>Spectral analysis</translation>
    </message>
    <message>
        <source>По спектру вещества можно узнать, из каких химических элементов оно состоит. Сравним спектр неизвестного газа (образца) со спектрами натрия и водорода.</source>
        <translation>The spectrum of a substance tells which chemical elements it is made of. Let us compare the spectrum of an unknown gas (the sample) with the spectra of sodium and hydrogen.</translation>
    </message>
    <message>
        <source>Натрий Na: испускание</source>
        <translation>Sodium Na: emission</translation>
    </message>
    <message>
        <source>Натрий Na: поглощение</source>
        <translation>Sodium Na: absorption</translation>
    </message>
    <message>
        <source>Водород H: испускание</source>
        <translation>Hydrogen H: emission</translation>
    </message>
    <message>
        <source>Водород H: поглощение</source>
        <translation>Hydrogen H: absorption</translation>
    </message>
    <message>
        <source>Образец: испускание</source>
        <translation>Sample: emission</translation>
    </message>
    <message>
        <source>Образец: поглощение</source>
        <translation>Sample: absorption</translation>
    </message>
    <message>
        <source>Все линии образца совпадают с линиями натрия и водорода: в нём есть эти элементы. Тёмные линии поглощения стоят там же, где яркие линии испускания.</source>
        <translation>Every line of the sample matches a line of sodium or hydrogen: the sample contains these elements. The dark absorption lines stand where the bright emission lines are.</translation>
    </message>
    <message>
        <source>Линейчатые спектры испускания</source>
        <translation>Line emission spectra</translation>
    </message>
    <message>
        <source>Каждый химический элемент излучает свой набор линий — это его «паспорт».</source>
        <translation>Each chemical element emits its own set of lines: its “passport”.</translation>
    </message>
    <message>
        <source>литий</source>
        <translation>lithium</translation>
    </message>
    <message>
        <source>калий</source>
        <translation>potassium</translation>
    </message>
    <message>
        <source>медь</source>
        <translation>copper</translation>
    </message>
    <message>
        <source>Линейчатые спектры других элементов</source>
        <translation>Line spectra of other elements</translation>
    </message>
    <message>
        <source>Пары металлов в пламени или в разряде тоже дают линейчатые спектры. Литий окрашивает пламя в красный цвет, калий — в фиолетовый, медь — в зелёный.</source>
        <translation>Metal vapours in a flame or a discharge also give line spectra. Lithium colours a flame red, potassium violet, copper green.</translation>
    </message>
    <message>
        <source>Спектры инертных газов</source>
        <translation>Spectra of the noble gases</translation>
    </message>
    <message>
        <source>В газоразрядной трубке инертный газ светится своим цветом: этот цвет складывается из линий его спектра. Такие трубки светятся в рекламе.</source>
        <translation>In a discharge tube a noble gas glows in its own colour, made up of the lines of its spectrum. Such tubes glow in advertising signs.</translation>
    </message>
    <message>
        <source>Спектр видимого света</source>
        <translation>The visible spectrum</translation>
    </message>
    <message>
        <source>Белый свет — смесь волн разной длины. Глаз видит свет с длиной волны примерно от 380 до 780 нм (1 нм = 10⁻⁹ м).</source>
        <translation>White light is a mixture of waves of different lengths. The eye sees light with wavelengths from about 380 to 780 nm (1 nm = 10⁻⁹ m).</translation>
    </message>
    <message>
        <source>видимый свет</source>
        <translation>visible light</translation>
    </message>
    <message>
        <source>← ультрафиолет</source>
        <translation>← ultraviolet</translation>
    </message>
    <message>
        <source>инфракрасное →</source>
        <translation>infrared →</translation>
    </message>
    <message>
        <source>Частота ν = c / λ: от 790 ТГц (380 нм) до 385 ТГц (780 нм).</source>
        <translation>Frequency ν = c / λ: from 790 THz (380 nm) to 385 THz (780 nm).</translation>
    </message>
    <message>
        <source>Призма разлагает белый свет в спектр. Каждая грань преломляет свет; фиолетовые лучи отклоняются к основанию сильнее всего, красные — слабее всего.</source>
        <translation>A prism splits white light into a spectrum. Each face refracts the light; violet rays are bent towards the base most, red rays least.</translation>
    </message>
    <message>
        <source>Цвета спектра и длины волн</source>
        <translation>Colours of the spectrum and wavelengths</translation>
    </message>
    <message>
        <source>Границы цветов, нм:</source>
        <translation>Colour boundaries, nm:</translation>
    </message>
    <message>
        <source>Порядок цветов помогает запомнить фраза:</source>
        <translation>This sentence helps to remember the order of the colours:</translation>
    </message>
    <message>
        <source>Каждый</source>
        <translation>Richard</translation>
    </message>
    <message>
        <source>Охотник</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>Желает</source>
        <translation>York</translation>
    </message>
    <message>
        <source>Знать,</source>
        <translation>Gave</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Battle</translation>
    </message>
    <message>
        <source>Сидит</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Фазан</source>
        <translation>Vain</translation>
    </message>
    <message>
        <source>Чувствительность глаза и датчика к свету</source>
        <translation>Sensitivity of the eye and of a sensor to light</translation>
    </message>
    <message>
        <source>555 нм</source>
        <translation>555 nm</translation>
    </message>
    <message>
        <source>глаз</source>
        <translation>eye</translation>
    </message>
    <message>
        <source>фотодиод
(кремний)</source>
        <translation>photodiode
(silicon)</translation>
    </message>
    <message>
        <source>Глаз лучше всего видит зелёный свет 555 нм. Кремниевый датчик сильнее всего чувствует невидимый инфракрасный свет около 950 нм.</source>
        <translation>The eye sees green light of 555 nm best. A silicon sensor is most sensitive to invisible infrared light near 950 nm.</translation>
    </message>
    <message>
        <source>Тест 1. Какой из спектров 1–4 — спектр теплового излучения раскалённого твёрдого тела? Отметьте один ответ.</source>
        <translation>Test 1. Which of the spectra 1–4 is the spectrum of thermal radiation of a hot solid? Tick one answer.</translation>
    </message>
    <message>
        <source>Тест 2. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из этих элементов есть в смеси газов со спектром 4? Отметьте все верные ответы.</source>
        <translation>Test 2. Here are the emission spectra of hydrogen (1), helium (2) and sodium (3). Which of these elements are in the gas mixture with spectrum 4? Tick every right answer.</translation>
    </message>
    <message>
        <source>смесь</source>
        <translation>mixture</translation>
    </message>
    <message>
        <source>Тест 3. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из этих элементов есть в другой смеси газов — со спектром 4? Отметьте все верные ответы.</source>
        <translation>Test 3. Here are the emission spectra of hydrogen (1), helium (2) and sodium (3). Which of these elements are in another gas mixture, the one with spectrum 4? Tick every right answer.</translation>
    </message>
    <message>
        <source>Тест 4. Спектр 1 — спектр испускания водорода. В каком из газов со спектрами 2, 3 и 4 есть водород? Отметьте все верные ответы.</source>
        <translation>Test 4. Spectrum 1 is the emission spectrum of hydrogen. Which of the gases with spectra 2, 3 and 4 contain hydrogen? Tick every right answer.</translation>
    </message>
    <message>
        <source>Тест 5. Спектр 2 — спектр испускания гелия. В каком из газов со спектрами 1, 3 и 4 есть гелий? Отметьте все верные ответы.</source>
        <translation>Test 5. Spectrum 2 is the emission spectrum of helium. Which of the gases with spectra 1, 3 and 4 contain helium? Tick every right answer.</translation>
    </message>
    <message>
        <source>тест 1–5</source>
        <translation>test 1–5</translation>
    </message>
    <message>
        <source>%1  %2 нм  (%3 → 2)</source>
        <translation>%1  %2 nm  (%3 → 2)</translation>
    </message>
    <message>
        <source>%1, ≈&#xa0;%2&#xa0;К</source>
        <translation>%1, ≈ %2 K</translation>
    </message>
</context>
<context>
    <name>TeacherPasswordCommand</name>
    <message>
        <source>Новый пароль учителя: </source>
        <translation>New teacher&apos;s password: </translation>
    </message>
    <message>
        <source>Ещё раз: </source>
        <translation>Once more: </translation>
    </message>
    <message>
        <source>пароли не совпадают; пароль не изменён</source>
        <translation>the two passwords differ; the password is not changed</translation>
    </message>
    <message>
        <source>пароль не получен; пароль не изменён</source>
        <translation>no password was given; the password is not changed</translation>
    </message>
    <message numerus="yes">
        <source>пароль должен быть от %1 до %n знаков; пароль не изменён</source>
        <translation>
            <numerusform>the password must have %1 to %n character; the password is not changed</numerusform>
            <numerusform>the password must have %1 to %n characters; the password is not changed</numerusform>
        </translation>
    </message>
    <message>
        <source>ключ учителя не удалось создать (libsodium); пароль не изменён</source>
        <translation>the teacher&apos;s key could not be made (libsodium); the password is not changed</translation>
    </message>
    <message>
        <source>настройки не удалось записать; пароль не изменён</source>
        <translation>the settings could not be written; the password is not changed</translation>
    </message>
    <message>
        <source>Пароль учителя записан в %1.</source>
        <translation>The teacher&apos;s password is written to %1.</translation>
    </message>
    <message>
        <source>Он действует только для этой учётной записи и только пока общие настройки компьютера не задают пароль учителя.</source>
        <translation>It holds for this user account only, and only while the computer&apos;s common settings set no teacher&apos;s password.</translation>
    </message>
    <message>
        <source>Открытый ключ учителя для компьютеров учеников (общие настройки, раздел [journal]):</source>
        <translation>The teacher&apos;s public key for the pupils&apos; computers (common settings, section [journal]):</translation>
    </message>
</context>
<context>
    <name>TeacherPasswordDialog</name>
    <message>
        <source>Журнал результатов</source>
        <translation>Journal of results</translation>
    </message>
    <message>
        <source>Пароль учителя:</source>
        <translation>Teacher&apos;s password:</translation>
    </message>
    <message>
        <source>Пароль учителя</source>
        <translation>Teacher&apos;s password</translation>
    </message>
    <message>
        <source>Пароль неверен. Следующая попытка — через %1 с.</source>
        <translation>Wrong password. Next try in %1 s.</translation>
    </message>
    <message>
        <source>Введите пароль ещё раз.</source>
        <translation>Enter the password again.</translation>
    </message>
    <message>
        <source>Пароль верен, но ключ учителя в настройках повреждён. Задайте пароль заново: volnetika --set-teacher-password.</source>
        <translation>The password is right, but the teacher&apos;s key in the settings is damaged. Set the password again: volnetika --set-teacher-password.</translation>
    </message>
    <message>
        <source>Журнал недоступен: программа установлена не полностью.</source>
        <translation>The journal cannot be opened: the program is not fully installed.</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <source>Инструкция</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Для закрытия окна кликните мышкой в любом месте формы</source>
        <translation>Click anywhere in the window to close it</translation>
    </message>
    <message>
        <source>Инструкция для выполнения лабораторных работ</source>
        <translation>Instructions for the laboratory works</translation>
    </message>
    <message>
        <source>Волнетика</source>
        <translation>Volnetika</translation>
    </message>
    <message>
        <source>Уроки оптики, волн и спектров для 9–11 классов.</source>
        <translation>Lessons on optics, waves and spectra for grades 9 to 11.</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Призма и спектр</source>
        <translation>Prism and spectrum</translation>
    </message>
    <message>
        <source>Эмблема программы</source>
        <translation>Emblem of the program</translation>
    </message>
</context>
<context>
    <name>WaveWindow</name>
    <message>
        <source>Волновая картина</source>
        <translation>Wave picture</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>медленно</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>нормально</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Число щелей N</source>
        <translation>Number of slits N</translation>
    </message>
    <message>
        <source>Белый свет</source>
        <translation>White light</translation>
    </message>
    <message>
        <source>Показать формулу</source>
        <translation>Show formula</translation>
    </message>
    <message>
        <source>λ = %1 нм</source>
        <translation>λ = %1 nm</translation>
    </message>
    <message>
        <source>d = %1 мм</source>
        <translation>d = %1 mm</translation>
    </message>
    <message>
        <source>a = %1 мм</source>
        <translation>a = %1 mm</translation>
    </message>
    <message>
        <source>L = %1 м</source>
        <translation>L = %1 m</translation>
    </message>
    <message>
        <source>Длина волны λ, нм</source>
        <translation>Wavelength λ, nm</translation>
    </message>
    <message>
        <source>Период d, мкм</source>
        <translation>Period d, µm</translation>
    </message>
    <message>
        <source>Ширина щели a, полмикрометра</source>
        <translation>Slit width a, half-micrometres</translation>
    </message>
    <message>
        <source>Расстояние до экрана L, дм</source>
        <translation>Distance to the screen L, dm</translation>
    </message>
    <message>
        <source>Волны за щелями: гребни цветом длины волны, впадины тёмные</source>
        <translation>Waves behind the slits: crests in the colour of the wavelength, troughs dark</translation>
    </message>
    <message>
        <source>Экран и график интенсивности. Линейка: стрелки вверх и вниз двигают метку, Enter выбирает другую метку</source>
        <translation>Screen and intensity graph. Ruler: the up and down arrows move the marker, Enter picks the other marker</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 µm</translation>
    </message>
    <message>
        <source>Экран, L = %1 м</source>
        <translation>Screen, L = %1 m</translation>
    </message>
    <message>
        <source>y, мм</source>
        <translation>y, mm</translation>
    </message>
    <message>
        <source>Максимумы при λ = %1 нм, мм: </source>
        <translation>Maxima at λ = %1 nm, mm: </translation>
    </message>
    <message>
        <source>Минимумы при λ = %1 нм, мм: </source>
        <translation>Minima at λ = %1 nm, mm: </translation>
    </message>
    <message>
        <source>нет на экране</source>
        <translation>none on the screen</translation>
    </message>
    <message>
        <source>Линейка: между метками %1 мм</source>
        <translation>Ruler: %1 mm between the markers</translation>
    </message>
</context>
<context>
    <name>Workbench</name>
    <message>
        <source>Исследование</source>
        <translation>Research</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Spectra</translation>
    </message>
    <message>
        <source>Инструкция</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Спектр, красный вверху</source>
        <translation>Spectrum, red at the top</translation>
    </message>
    <message>
        <source>Спектр, фиолетовый вверху</source>
        <translation>Spectrum, violet at the top</translation>
    </message>
    <message>
        <source>Длина волны, нм</source>
        <translation>Wavelength, nm</translation>
    </message>
    <message>
        <source>Спектр для выбора длины волны</source>
        <translation>Spectrum for choosing the wavelength</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Полоски спектра нарисованы для d&#xa0;=&#xa0;0,01&#xa0;мм, X&#xa0;=&#xa0;500&#xa0;мм, k&#xa0;=&#xa0;1</source>
        <translation>The spectrum strips are drawn for d = 0.01 mm, X = 500 mm, k = 1</translation>
    </message>
    <message>
        <source>Спектр первого порядка и задание</source>
        <translation>First-order spectrum and task</translation>
    </message>
    <message>
        <source>Схема хода волн  при интерференции света</source>
        <translation>Path of the waves  in the interference of light</translation>
    </message>
    <message>
        <source>Схема хода лучей  при дифракции света</source>
        <translation>Path of the rays  in the diffraction of light</translation>
    </message>
    <message>
        <source>Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.</source>
        <translation>Click a colour in the first-order spectrum. The grating period is 0.01 mm. Choose the legs (X and Y) and find the wavelength in µm. Click the strip to the right of the spectrum. Compare with the number at the top.</translation>
    </message>
    <message>
        <source>Выберите цвет</source>
        <translation>Choose a colour</translation>
    </message>
    <message>
        <source>мкм</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>Y мм</source>
        <translation>Y mm</translation>
    </message>
    <message>
        <source>X мм</source>
        <translation>X mm</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Выберите вид исследования и нажмите соответствующую кнопку. Измените длину волны (скроллбар со спектром), передвигая бегунок скроллбара, наблюдайте изменение изображения. Для выполнения лабораторных работ прочтите инструкцию.</source>
        <translation>Choose the kind of research and press its button. Change the wavelength by moving the slider of the spectrum scroll bar and watch the picture change. For the laboratory works, read the instruction.</translation>
    </message>
    <message>
        <source>Длина волны/Цвет</source>
        <translation>Wavelength / colour</translation>
    </message>
    <message>
        <source>Очистка рисунка</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Дифракция</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <translation>Interference</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Лаб. работа 6</source>
        <translation>Lab work 6</translation>
    </message>
    <message>
        <source>Лаб. работа 7</source>
        <translation>Lab work 7</translation>
    </message>
    <message>
        <source>Лаб. работа 4</source>
        <translation>Lab work 4</translation>
    </message>
    <message>
        <source>Волны</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Выберите мышкой цвет в спектре %1-го порядка. Период решётки равен %2 мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.</source>
        <translation>Click a colour in the spectrum of order %1. The grating period is %2 mm. Choose the legs (X and Y) and find the wavelength in µm. Click the strip to the right of the spectrum. Compare with the number at the top.</translation>
    </message>
    <message>
        <source>%1 нм%2</source>
        <translation>%1 nm%2</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 µm</translation>
    </message>
</context>
<context>
    <name>problems</name>
    <message>
        <source> Найдите длину волны света, энергия кванта которого равна 3,6 * Е-19 Дж. (Е = 10, ответ выразить в мкм с точностью до сотых)</source>
        <translation> Find the wavelength of light whose quantum has an energy of 3.6 * E-19 J. (E = 10; give the answer in µm to hundredths)</translation>
    </message>
    <message>
        <source> Красная граница фотоэффекта для вольфрама равна 2,76 * Е-7 м.   Рассчитайте  работу  выхода  электрона  из вольфрама. (Ответ выразить в эВ с точностью до десятых)</source>
        <translation> The red limit of the photoelectric effect for tungsten is 2.76 * E-7 m.   Calculate the work function of an electron from tungsten. (Give the answer in eV to tenths)</translation>
    </message>
    <message>
        <source> Найдите запирающее напряжение для электронов при освещении металла светом с длиной волны 330 нм, если красная граница фотоэффекта для металла равна 620 нм. (С точностью до десятых В)</source>
        <translation> Find the stopping voltage for electrons when a metal is lit by light of wavelength 330 nm, if the red limit of the photoelectric effect for the metal is 620 nm. (To tenths of a V)</translation>
    </message>
    <message>
        <source> Какой длины волны следует направить лучи на поверхность цинка,  чтобы  максимальная скорость фотоэлектронов была 2000 км/с? Красная граница фотоэффекта для цинка равна 0,35 мкм. (Ответ выразить в мкм с точностью до сотых)</source>
        <translation> What wavelength of light must fall on a zinc surface for the maximum speed of the photoelectrons to be 2000 km/s? The red limit of the photoelectric effect for zinc is 0.35 µm. (Give the answer in µm to hundredths)</translation>
    </message>
    <message>
        <source>Сколько  фотонов   видимого  света  испускает  за   1   с электрическая лампочка мощностью 100 Вт, если средняя длина волны излучения 600 нм, а световая отдача лампы 3,3%? (Ответ округлить до десятых, если степень равна 20)</source>
        <translation>How many photons of visible light does a 100 W light bulb emit in 1 s if the mean wavelength of its radiation is 600 nm and its luminous efficiency is 3.3%? (Round the answer to tenths if the power of ten is 20)</translation>
    </message>
    <message>
        <source>6. Человеческий глаз может воспринимать световой поток мощностью   Р = 2 * Е-17  Вт. Найти число фотонов света с длиной волны λ = 0,5 мкм, попадающих в глаз за время t = 1 с при указанной мощности. (Ответ округлить до целого числа)</source>
        <translation>6. The human eye can perceive a light flux of power   P = 2 * E-17  W. Find the number of photons of wavelength λ = 0.5 µm that enter the eye in the time t = 1 s at this power. (Round the answer to a whole number)</translation>
    </message>
    <message>
        <source> Какова наибольшая длина волны света, при которой ещё наблюдается фотоэффект, если работа выхода из металла 3,3 * Е-19 Дж? (Ответ выразить в мкм с точностью до десятых)</source>
        <translation> What is the longest wavelength of light at which the photoelectric effect is still observed, if the work function of the metal is 3.3 * E-19 J? (Give the answer in µm to tenths)</translation>
    </message>
    <message>
        <source> Энергия фотона равна 6,4 * Е-19 Дж. Определите частоту колебаний для этого излучения и массу фотона. (Ответы ввести через пробел: частоту в ТГц целым числом, массу в кг в формате n*Е-NN, где n — целое число, Е — русская буква)</source>
        <translation> A photon has an energy of 6.4 * E-19 J. Find the frequency of this radiation and the mass of the photon. (Type the answers separated by a space: the frequency in THz as a whole number, the mass in kg in the form n*E-NN, where n is a whole number and E the capital letter E)</translation>
    </message>
    <message>
        <source> Какова максимальная скорость электронов, вырванных с поверхности платины при облучении её светом с длиной волны 100 нм? Работа выхода электронов из платины равна 5,3 эВ. (Ответ дать в Мм/с с точностью до десятых)</source>
        <translation> What is the maximum speed of electrons knocked out of a platinum surface by light of wavelength 100 nm? The work function of platinum is 5.3 eV. (Give the answer in Mm/s to tenths)</translation>
    </message>
    <message>
        <source>Фотоэффект у данного металла начинается при частоте света 6 * Е14 Гц. Найдите частоту излучения, падающего на поверхность металла, если вылетающие с поверхности электроны полностью задерживаются разностью потенциалов 3 В. (Ответ выразить в ТГц, записать целым числом)</source>
        <translation>The photoelectric effect in a metal begins at a light frequency of 6 * E14 Hz. Find the frequency of the radiation falling on the metal if the electrons leaving the surface are fully stopped by a potential difference of 3 V. (Give the answer in THz as a whole number)</translation>
    </message>
    <message>
        <source>До какого максимального потенциала зарядится металлический шарик, удалённый от других тел, если он облучается монохроматическим излучением, длина волны которого 200 нм? Работа выхода электрона с поверхности шарика равна 4,5 эВ. (Ответ округлить до десятых В)</source>
        <translation>To what maximum potential will a metal ball, far from other bodies, be charged if it is lit by monochromatic radiation of wavelength 200 nm? The work function of an electron from the ball&apos;s surface is 4.5 eV. (Round the answer to tenths of a V)</translation>
    </message>
    <message>
        <source>6.  Источник света мощностью 40 Вт испускает 56 * Е17 фотонов в 1 с. Какова длина волны излучения, если световая отдача источника составляет 5%? (Ответ выразить в нм целым числом)</source>
        <translation>6.  A 40 W light source emits 56 * E17 photons in 1 s. What is the wavelength of the radiation if the luminous efficiency of the source is 5%? (Give the answer in nm as a whole number)</translation>
    </message>
    <message>
        <source>Постоянная Планка h = 6,63 * Е-34 Дж·с, модуль заряда электрона e = 1,6 * Е-19 Кл.</source>
        <translation>Planck&apos;s constant h = 6.63 * E-34 J·s, electron charge e = 1.6 * E-19 C.</translation>
    </message>
    <message>
        <source> Скорость света в вакууме c = 3 * Е8 м/с,      масса электрона m = 9,1 * Е-31 кг.        Константы, кликай мышкой</source>
        <translation> Speed of light in vacuum c = 3 * E8 m/s,      electron mass m = 9.1 * E-31 kg.        Constants: click here</translation>
    </message>
    <message>
        <source>Константы (кликни мышкой)</source>
        <translation>Constants (click here)</translation>
    </message>
    <message>
        <source>Константы, кликай мышкой</source>
        <translation>Constants: click here</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>   Во сколько раз изменится длина световой волны при переходе из воздуха в воду, если скорость света в воде равна 2,25 * Е8 м/с? (Е = 10, ответ выразить с точностью до сотых)</source>
        <translation>   By what factor does the wavelength of light change when it passes from air into water, if the speed of light in water is 2.25 * E8 m/s? (E = 10; give the answer to hundredths)</translation>
    </message>
    <message>
        <source>  Световой пучок падает на границу раздела двух сред, из стекла, а выходит в воздух. Угол падения 30 градусов, показатель преломления стекла n = 1,53. Под каким углом луч выйдет из стекла? (Ответ выразить целым числом)</source>
        <translation>  A beam of light falls on the boundary between two media, coming from glass and leaving into air. The angle of incidence is 30 degrees, the refractive index of the glass is n = 1.53. At what angle does the ray leave the glass? (Give the answer as a whole number)</translation>
    </message>
    <message>
        <source>  На плоскопараллельную пластину падает луч света под углом 45 градусов. Под каким углом после преломления выходит из неё? (Ответ выразить целым числом)</source>
        <translation>  A ray of light falls on a plane-parallel plate at an angle of 45 degrees. At what angle does it leave the plate after refraction? (Give the answer as a whole number)</translation>
    </message>
    <message>
        <source>  Какова скорость света в алмазе? Абсолютный показатель преломления алмаза равен 2,42. (Ответ выразить в км/с, целым числом)</source>
        <translation>  What is the speed of light in diamond? The absolute refractive index of diamond is 2.42. (Give the answer in km/s as a whole number)</translation>
    </message>
    <message>
        <source>  Предельный угол падения света из стекла в воздух равен 40 градусов. Чему равен показатель преломления стекла? (Ответ округлить до сотых)</source>
        <translation>  The critical angle for light going from glass into air is 40 degrees. What is the refractive index of the glass? (Round the answer to hundredths)</translation>
    </message>
    <message>
        <source>6. Угол падения луча на поверхность подсолнечного масла равен 60 градусов, а угол преломления 36 град. Найти показатель преломления масла. (Ответ округлить до сотых)</source>
        <translation>6. The angle of incidence of a ray on the surface of sunflower oil is 60 degrees and the angle of refraction is 36 degrees. Find the refractive index of the oil. (Round the answer to hundredths)</translation>
    </message>
    <message>
        <source> Зная скорость света в вакууме, найдите скорость света в алмазе. Показатель преломления алмаза равен 2,42. (Ответ выразить в км/с, целым числом)</source>
        <translation> Knowing the speed of light in vacuum, find the speed of light in diamond. The refractive index of diamond is 2.42. (Give the answer in km/s as a whole number)</translation>
    </message>
    <message>
        <source> Луч света падает на поверхность воды под углом 40 град. Под каким углом должен упасть луч на поверхность стекла, чтобы угол преломления оказался таким же? (Ответ выразить с точностью до десятых)</source>
        <translation> A ray of light falls on a water surface at an angle of 40 degrees. At what angle must a ray fall on a glass surface for the angle of refraction to be the same? (Give the answer to tenths)</translation>
    </message>
    <message>
        <source> Луч света падает из воды в стекло. Угол падения равен 35 град. Найдите угол преломления. (абсолютные показатели преломления воды и стекла соответственно равны 1,33 и 1,6). (Ответ выразить с точностью до десятых)</source>
        <translation> A ray of light passes from water into glass. The angle of incidence is 35 degrees. Find the angle of refraction. (The absolute refractive indices of water and glass are 1.33 and 1.6.) (Give the answer to tenths)</translation>
    </message>
    <message>
        <source> С повышением температуры воды показатель преломления несколько уменьшается. Как при этом изменяется предельный угол полного внутреннего отражения? (Ответ выразить словом с маленькой буквы)</source>
        <translation> As the temperature of water rises, its refractive index decreases slightly. How does the critical angle of total internal reflection change? (Answer in one word, in small letters)</translation>
    </message>
    <message>
        <source> Найти показатель преломления рубина, если предельный угол полного отражения для рубина равен 34 град. (Ответ округлить до десятых)</source>
        <translation> Find the refractive index of ruby if the critical angle of total reflection for ruby is 34 degrees. (Round the answer to tenths)</translation>
    </message>
    <message>
        <source>6.  Найти угол падения луча света на поверхность воды, если известно, что он больше угла преломления на 10 град. (Ответ выразить целым числом)</source>
        <translation>6.  Find the angle of incidence of a ray of light on a water surface if it is known to be 10 degrees larger than the angle of refraction. (Give the answer as a whole number)</translation>
    </message>
    <message>
        <source> Абсолютные показатели преломления: воды 1,33, стекла 1,6, алмаза 2,42</source>
        <translation> Absolute refractive indices: water 1.33, glass 1.6, diamond 2.42</translation>
    </message>
    <message>
        <source> Скорость света в вакууме c = 3 * Е8 м/с  Константы, кликай мышкой</source>
        <translation> Speed of light in vacuum c = 3 * E8 m/s  Constants: click here</translation>
    </message>
    <message>
        <source> Константы, кликай мышкой</source>
        <translation> Constants: click here</translation>
    </message>
    <message>
        <source> Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 2,25 мкм. Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, 1 — максимум)</source>
        <translation> Two coherent light waves arrive at a point in space with a path difference of 2.25 µm. What is the result of interference at this point if the light is red (wavelength = 750 nm)? (0 — minimum, 1 — maximum)</translation>
    </message>
    <message>
        <source> Длина  электромагнитной  волны   (в  вакууме)  равна 750 нм. Определите, какова её частота колебаний? Результат выразите в ТГц</source>
        <translation> The wavelength of an electromagnetic wave (in vacuum) is 750 nm. What is its frequency? Give the result in THz</translation>
    </message>
    <message>
        <source> Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную решётку разность хода волн, образующих максимум третьего порядка, равна 1,35 мкм. (Ответ выразить в мкм)</source>
        <translation> Find the wavelength of monochromatic light if, at normal incidence on a diffraction grating, the path difference of the waves forming the third-order maximum is 1.35 µm. (Give the answer in µm)</translation>
    </message>
    <message>
        <source> Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен 42 градуса? (Ответ выразить с точностью до сотых)</source>
        <translation> What is the refractive index of glass if the critical angle of total internal reflection is 42 degrees? (Give the answer to hundredths)</translation>
    </message>
    <message>
        <source> Угол между зеркалом и отражённым от него лучом равен 40°. Чему равен угол между зеркалом и падающим на него лучом?</source>
        <translation> The angle between a mirror and the ray reflected from it is 40°. What is the angle between the mirror and the ray falling on it?</translation>
    </message>
    <message>
        <source>6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом 0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 55 мм в спектре 2-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм без наименования, через пробел написать цвет)</source>
        <translation>6. Doing a laboratory work, a pupil measured: the distance from a grating of period 0.01 mm to the slit = 0.5 m, the distance from the slit to the line being measured = 55 mm in the second-order spectrum. From these data compute the wavelength of the light and say what colour it is. (Give the answer in nm without the unit name, then the colour after a space)</translation>
    </message>
    <message>
        <source> Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 1,5 мкм. Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, 1 — максимум)</source>
        <translation> Two coherent light waves arrive at a point in space with a path difference of 1.5 µm. What is the result of interference at this point if the light is red (wavelength = 750 nm)? (0 — minimum, 1 — maximum)</translation>
    </message>
    <message>
        <source> Длина  электромагнитной  волны   (в  вакууме)  равна 655 нм. Определите, какова её частота колебаний? Результат выразите в ТГц (целым числом)</source>
        <translation> The wavelength of an electromagnetic wave (in vacuum) is 655 nm. What is its frequency? Give the result in THz (as a whole number)</translation>
    </message>
    <message>
        <source> Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную решётку разность хода волн, образующих максимум третьего порядка, равна 2,35 мкм. (Ответ выразить в мкм, с точностью до сотых)</source>
        <translation> Find the wavelength of monochromatic light if, at normal incidence on a diffraction grating, the path difference of the waves forming the third-order maximum is 2.35 µm. (Give the answer in µm to hundredths)</translation>
    </message>
    <message>
        <source> Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен 48 градусов? (Ответ выразить с точностью до сотых)</source>
        <translation> What is the refractive index of glass if the critical angle of total internal reflection is 48 degrees? (Give the answer to hundredths)</translation>
    </message>
    <message>
        <source> Угол между зеркалом и падающим на него лучом равен 46°. Чему равен угол между зеркалом и отражённым от него лучом?</source>
        <translation> The angle between a mirror and the ray falling on it is 46°. What is the angle between the mirror and the ray reflected from it?</translation>
    </message>
    <message>
        <source>6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом 0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 49 мм в спектре 2-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм без наименования, через пробел написать цвет)</source>
        <translation>6. Doing a laboratory work, a pupil measured: the distance from a grating of period 0.01 mm to the slit = 0.5 m, the distance from the slit to the line being measured = 49 mm in the second-order spectrum. From these data compute the wavelength of the light and say what colour it is. (Give the answer in nm without the unit name, then the colour after a space)</translation>
    </message>
    <message>
        <source>Модуль заряда электрона e = 1,6 * Е-19 Кл. Константы, кликай мышкой</source>
        <translation>Electron charge e = 1.6 * E-19 C. Constants: click here</translation>
    </message>
    <message>
        <source> Скорость света в вакууме c = 3 * Е8 м/с, масса электрона m = 9,1 * Е-31 кг </source>
        <translation> Speed of light in vacuum c = 3 * E8 m/s, electron mass m = 9.1 * E-31 kg </translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
