<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Colours</name>
    <message>
        <source>фиолетовый</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>красный</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Волнетика — геометрическая и волновая оптика, излучение и спектры: 9–11 класс.</source>
        <translation>Волнетика — геометрическая и волновая оптика, излучение и спектры: 9–11 класс.</translation>
    </message>
    <message>
        <source>Платформа Qt: xcb, wayland, offscreen …</source>
        <translation>Платформа Qt: xcb, wayland, offscreen …</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Задать пароль учителя к журналу (от имени администратора — для всего компьютера) и вывести открытый ключ для компьютеров учеников.</source>
        <translation>Задать пароль учителя к журналу (от имени администратора — для всего компьютера) и вывести открытый ключ для компьютеров учеников.</translation>
    </message>
    <message>
        <source>Язык интерфейса: %1 (вместо настройки ui/language и языка системы)</source>
        <translation>Язык интерфейса: %1 (вместо настройки ui/language и языка системы)</translation>
    </message>
    <message>
        <source>код</source>
        <translation>код</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Полоса прокрутки</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Поле ввода</source>
        <translation>Поле ввода</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Волнетика</source>
        <translation>Волнетика</translation>
    </message>
    <message>
        <source>Фильмы (*.mp4 *.m4v *.avi *.mkv *.webm *.mov *.mpg *.mpeg *.wmv *.ogv *.flv *.3gp)</source>
        <translation>Фильмы (*.mp4 *.m4v *.avi *.mkv *.webm *.mov *.mpg *.mpeg *.wmv *.ogv *.flv *.3gp)</translation>
    </message>
    <message>
        <source>Рисунки и слайды (*.png *.jpg *.jpeg *.gif *.bmp *.svg *.webp *.tif *.tiff)</source>
        <translation>Рисунки и слайды (*.png *.jpg *.jpeg *.gif *.bmp *.svg *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Тип файлов:</source>
        <translation>Тип файлов:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Фильм или слайд</source>
        <translation>Фильм или слайд</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>GasSpectraWindow</name>
    <message>
        <source>Примеры спектров</source>
        <translation>Примеры спектров</translation>
    </message>
    <message>
        <source>Лабораторная работа № 7</source>
        <translation>Лабораторная работа № 7</translation>
    </message>
    <message>
        <source>Демонстрация спектров</source>
        <translation>Демонстрация спектров</translation>
    </message>
    <message>
        <source>Выберите цвет линий, которые Вы видите в спектре излучения газа.</source>
        <translation>Выберите цвет линий, которые Вы видите в спектре излучения газа.</translation>
    </message>
    <message>
        <source> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Нажмите «Очистить»</source>
        <translation> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Нажмите «Очистить»</translation>
    </message>
    <message>
        <source> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп».</source>
        <translation> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп».</translation>
    </message>
    <message>
        <source> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Сравните, сделайте вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите «Очистить»</source>
        <translation> Выберите химический элемент. Нажмите «Пуск». Увидев линии излучения газа, нажмите «Стоп». Сравните, сделайте вывод, сделайте копию экрана через Paint. Сохраните в своей папке. Нажмите «Очистить»</translation>
    </message>
    <message>
        <source> Сделайте копию экрана (скриншот) и, вставив в Paint, сохраните её в свою папку</source>
        <translation> Сделайте копию экрана (скриншот) и, вставив в Paint, сохраните её в свою папку</translation>
    </message>
    <message>
        <source>Выберите химический элемент и нажмите кнопку «Пуск». Измените ширину щели коллиматора, выберите другие элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите «Очистить»</source>
        <translation>Выберите химический элемент и нажмите кнопку «Пуск». Измените ширину щели коллиматора, выберите другие элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите «Очистить»</translation>
    </message>
    <message>
        <source>Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не меняется. При неверном выборе появятся новые линии.</source>
        <translation>Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не меняется. При неверном выборе появятся новые линии.</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Спектр  поглощения</source>
        <translation>Спектр  поглощения</translation>
    </message>
    <message>
        <source>Спектр  излучения</source>
        <translation>Спектр  излучения</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора</source>
        <translation>Ширина щели коллиматора</translation>
    </message>
    <message>
        <source>«Наблюдение спектров излучения газов»</source>
        <translation>«Наблюдение спектров излучения газов»</translation>
    </message>
    <message>
        <source>Смесь газов</source>
        <translation>Смесь газов</translation>
    </message>
    <message>
        <source>Ширина щели</source>
        <translation>Ширина щели</translation>
    </message>
    <message>
        <source>Смесь газов H, He и Na</source>
        <translation>Смесь газов H, He и Na</translation>
    </message>
    <message>
        <source>Смесь газов — задание</source>
        <translation>Смесь газов — задание</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Спектр излучения</source>
        <translation>Спектр излучения</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора %1 мм</source>
        <translation>Ширина щели коллиматора %1 мм</translation>
    </message>
    <message>
        <source>%1 нм   %2 мкм.  Цвет %3</source>
        <translation>%1 нм   %2 мкм.  Цвет %3</translation>
    </message>
</context>
<context>
    <name>Gases</name>
    <message>
        <source>натрий</source>
        <translation>натрий</translation>
    </message>
    <message>
        <source>водород</source>
        <translation>водород</translation>
    </message>
    <message>
        <source>гелий</source>
        <translation>гелий</translation>
    </message>
    <message>
        <source>аргон</source>
        <translation>аргон</translation>
    </message>
    <message>
        <source>магний</source>
        <translation>магний</translation>
    </message>
    <message>
        <source>ртуть</source>
        <translation>ртуть</translation>
    </message>
    <message>
        <source>криптон</source>
        <translation>криптон</translation>
    </message>
    <message>
        <source>неон</source>
        <translation>неон</translation>
    </message>
    <message>
        <source>кальций</source>
        <translation>кальций</translation>
    </message>
</context>
<context>
    <name>GratingCalculator</name>
    <message>
        <source>Введите X ≠ 0</source>
        <translation>Введите X ≠ 0</translation>
    </message>
    <message>
        <source>Введите k ≠ 0</source>
        <translation>Введите k ≠ 0</translation>
    </message>
    <message>
        <source>Вне диапазона</source>
        <translation>Вне диапазона</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 мкм</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Период диф. решётки</source>
        <translation>Период диф. решётки</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Число длин волн</source>
        <translation>Число длин волн</translation>
    </message>
    <message>
        <source>Показать все</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Катет Y</source>
        <translation>Катет Y</translation>
    </message>
    <message>
        <source>Катет X</source>
        <translation>Катет X</translation>
    </message>
    <message>
        <source>Порядок спектра k</source>
        <translation>Порядок спектра k</translation>
    </message>
    <message>
        <source>Кликните мышкой по форме, выберите другой цвет, нажмите на кнопку «Калькулятор», нажмите кнопку «=», затем кнопку «Показать все»</source>
        <translation>Кликните мышкой по форме, выберите другой цвет, нажмите на кнопку «Калькулятор», нажмите кнопку «=», затем кнопку «Показать все»</translation>
    </message>
</context>
<context>
    <name>GratingLab</name>
    <message>
        <source>Лабораторная работа № 6</source>
        <translation>Лабораторная работа № 6</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора</source>
        <translation>Ширина щели коллиматора</translation>
    </message>
    <message>
        <source>Ваше значение длины волны</source>
        <translation>Ваше значение длины волны</translation>
    </message>
    <message>
        <source>Компьютер вычислил</source>
        <translation>Компьютер вычислил</translation>
    </message>
    <message>
        <source>Лабораторная работа № 6            «Измерение длины световой волны»</source>
        <translation>Лабораторная работа № 6            «Измерение длины световой волны»</translation>
    </message>
    <message>
        <source>Длина    волны     вычисленная   компьютером</source>
        <translation>Длина    волны     вычисленная   компьютером</translation>
    </message>
    <message>
        <source>Длина    волны     измеренная    Вами. (Спектр излучения)</source>
        <translation>Длина    волны     измеренная    Вами. (Спектр излучения)</translation>
    </message>
    <message>
        <source> Введите b=                  мм</source>
        <translation> Введите b=                  мм</translation>
    </message>
    <message>
        <source>d=                     мм</source>
        <translation>d=                     мм</translation>
    </message>
    <message>
        <source> a=                 мм</source>
        <translation> a=                 мм</translation>
    </message>
    <message>
        <source> Введите длину волны в мкм и      нажмите «Пуск» или  Enter</source>
        <translation> Введите длину волны в мкм и      нажмите «Пуск» или  Enter</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале клик мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Нажмите «Пуск».</source>
        <translation>Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале клик мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b», нажмите «Координата b» и на белой шкале клик мышкой, вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».</source>
        <translation>Введите k — порядок спектра, введите «b», нажмите «Координата b» и на белой шкале клик мышкой, вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b», вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Далее нажмите «Пуск» и «Координата b»</source>
        <translation>Введите k — порядок спектра, введите «b», вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Далее нажмите «Пуск» и «Координата b»</translation>
    </message>
    <message>
        <source>Введите длину волны «Координата b» и нажмите «Пуск» или Enter! После завершения работы сделайте копию экрана и сохраните её через «Paint» в своей папке.</source>
        <translation>Введите длину волны «Координата b» и нажмите «Пуск» или Enter! После завершения работы сделайте копию экрана и сохраните её через «Paint» в своей папке.</translation>
    </message>
    <message>
        <source>Введите длину волны («Координата b») и нажмите «Пуск» или Enter!</source>
        <translation>Введите длину волны («Координата b») и нажмите «Пуск» или Enter!</translation>
    </message>
    <message>
        <source>Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».</source>
        <translation>Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Вычислите точнее</source>
        <translation>Вычислите точнее</translation>
    </message>
    <message>
        <source>Введите k и a</source>
        <translation>Введите k и a</translation>
    </message>
    <message>
        <source>Координата b</source>
        <translation>Координата b</translation>
    </message>
    <message>
        <source>Контрольные вопросы</source>
        <translation>Контрольные вопросы</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Ширина щели</source>
        <translation>Ширина щели</translation>
    </message>
    <message>
        <source>b, мм</source>
        <translation>b, мм</translation>
    </message>
    <message>
        <source>d, мм</source>
        <translation>d, мм</translation>
    </message>
    <message>
        <source>a, мм</source>
        <translation>a, мм</translation>
    </message>
    <message>
        <source>Ваше значение длины волны, мкм</source>
        <translation>Ваше значение длины волны, мкм</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Шкала</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Ширина щели коллиматора %1 мм</source>
        <translation>Ширина щели коллиматора %1 мм</translation>
    </message>
    <message>
        <source>%1 нм   %2 мкм.  Цвет %3</source>
        <translation>%1 нм   %2 мкм.  Цвет %3</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 мкм</translation>
    </message>
    <message>
        <source>Выполните работу по описанию в учебнике. Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. Результаты выпишите в таблицу в мкм. Нажмите кнопку «Справка».</source>
        <translation>Выполните работу по описанию в учебнике. Введите k — порядок спектра, введите «b» (нажмите «Координата b» и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,025 мкм. Сделайте несколько измерений. Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. Результаты выпишите в таблицу в мкм. Нажмите кнопку «Справка».</translation>
    </message>
    <message>
        <source>1) Вычислите длину волны зелёного света в спектре 1-го порядка.        2) Вычислите длину волны красного света в спектре 1-го порядка.        3) Вычислите длину волны фиолетового света в спектре 2-го порядка.                           4) Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. Нажмите кнопку «Задание».</source>
        <translation>1) Вычислите длину волны зелёного света в спектре 1-го порядка.        2) Вычислите длину волны красного света в спектре 1-го порядка.        3) Вычислите длину волны фиолетового света в спектре 2-го порядка.                           4) Сделайте копию экрана и сохраните её через Paint в своей папке с соответствующей работой. Нажмите кнопку «Задание».</translation>
    </message>
    <message>
        <source>1) Почему лучи красного света отклоняются на больший угол?                    2) Для спектра какого порядка вычисления будут точнее и почему? 3) Чем отличается дифракционный спектр от дисперсионного? </source>
        <translation>1) Почему лучи красного света отклоняются на больший угол?                    2) Для спектра какого порядка вычисления будут точнее и почему? 3) Чем отличается дифракционный спектр от дисперсионного? </translation>
    </message>
    <message>
        <source>%1мм</source>
        <translation>%1мм</translation>
    </message>
</context>
<context>
    <name>InstructionWindow</name>
    <message>
        <source>1. Откройте папку Вашего класса, откройте папку «Лабораторные работы».</source>
        <translation>1. Откройте папку Вашего класса, откройте папку «Лабораторные работы».</translation>
    </message>
    <message>
        <source>2. Выберите папку с текущей лабораторной работой.</source>
        <translation>2. Выберите папку с текущей лабораторной работой.</translation>
    </message>
    <message>
        <source>3. Выполните работу по описанию учебника.</source>
        <translation>3. Выполните работу по описанию учебника.</translation>
    </message>
    <message>
        <source>4. Выберите работу в программе «Волнетика» / «Исследование» / № работы.</source>
        <translation>4. Выберите работу в программе «Волнетика» / «Исследование» / № работы.</translation>
    </message>
    <message>
        <source>5. Следуйте указаниям в программе соответствующей лабораторной работы.</source>
        <translation>5. Следуйте указаниям в программе соответствующей лабораторной работы.</translation>
    </message>
    <message>
        <source>6. Полученные результаты сохраните в своей папке с данной работой.</source>
        <translation>6. Полученные результаты сохраните в своей папке с данной работой.</translation>
    </message>
    <message>
        <source>7. В некоторых работах можно сделать копию экрана, сохранив её через Paint в той же папке.</source>
        <translation>7. В некоторых работах можно сделать копию экрана, сохранив её через Paint в той же папке.</translation>
    </message>
    <message>
        <source>8. Желаю удачи!</source>
        <translation>8. Желаю удачи!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Задачи: волновая оптика</source>
        <translation>Задачи: волновая оптика</translation>
    </message>
    <message>
        <source>Задачи: квантовая физика</source>
        <translation>Задачи: квантовая физика</translation>
    </message>
    <message>
        <source>Задачи: преломление света</source>
        <translation>Задачи: преломление света</translation>
    </message>
    <message>
        <source>Тесты — спектры</source>
        <translation>Тесты — спектры</translation>
    </message>
    <message>
        <source>Лабораторная работа № 4</source>
        <translation>Лабораторная работа № 4</translation>
    </message>
    <message>
        <source>Лабораторная работа № 6</source>
        <translation>Лабораторная работа № 6</translation>
    </message>
    <message>
        <source>Лабораторная работа № 7</source>
        <translation>Лабораторная работа № 7</translation>
    </message>
    <message>
        <source>Смесь газов</source>
        <translation>Смесь газов</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Записей: %1.</source>
        <translation>Записей: %1.</translation>
    </message>
    <message>
        <source> Средняя оценка: %1.</source>
        <translation> Средняя оценка: %1.</translation>
    </message>
    <message>
        <source> Верно: %1.</source>
        <translation> Верно: %1.</translation>
    </message>
    <message>
        <source>%1 — %2 из %3</source>
        <translation>%1 — %2 из %3</translation>
    </message>
    <message>
        <source>Средняя оценка по работам</source>
        <translation>Средняя оценка по работам</translation>
    </message>
    <message>
        <source>Оценок нет</source>
        <translation>Оценок нет</translation>
    </message>
    <message>
        <source>Волновая оптика</source>
        <translation>Волновая оптика</translation>
    </message>
    <message>
        <source>Квантовая физика</source>
        <translation>Квантовая физика</translation>
    </message>
    <message>
        <source>Преломление</source>
        <translation>Преломление</translation>
    </message>
    <message>
        <source>Тесты</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <source>Лаб. № 4</source>
        <translation>Лаб. № 4</translation>
    </message>
    <message>
        <source>Лаб. № 6</source>
        <translation>Лаб. № 6</translation>
    </message>
    <message>
        <source>Лаб. № 7</source>
        <translation>Лаб. № 7</translation>
    </message>
    <message>
        <source>Журнал результатов</source>
        <translation>Журнал результатов</translation>
    </message>
    <message>
        <source>Напечатано %1</source>
        <translation>Напечатано %1</translation>
    </message>
    <message>
        <source>Отбор: %1</source>
        <translation>Отбор: %1</translation>
    </message>
    <message>
        <source>Ваши имя и фамилия? Результат запишется в журнал.</source>
        <translation>Ваши имя и фамилия? Результат запишется в журнал.</translation>
    </message>
    <message>
        <source>Запись результата</source>
        <translation>Запись результата</translation>
    </message>
    <message>
        <source>Журнал сейчас занят другой программой. Результат сохранён и будет записан в журнал позже — продолжайте работу.</source>
        <translation>Журнал сейчас занят другой программой. Результат сохранён и будет записан в журнал позже — продолжайте работу.</translation>
    </message>
    <message>
        <source>Результат не удалось сохранить в журнал (%1). Не закрывайте программу и сообщите учителю: программа попробует записать его снова со следующим результатом.</source>
        <translation>Результат не удалось сохранить в журнал (%1). Не закрывайте программу и сообщите учителю: программа попробует записать его снова со следующим результатом.</translation>
    </message>
    <message>
        <source>это не журнал Волнетики или файл повреждён</source>
        <translation>это не журнал Волнетики или файл повреждён</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы</source>
        <translation>файл записан более новой версией программы</translation>
    </message>
    <message>
        <source>файл не открывается</source>
        <translation>файл не открывается</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>файл занят другой программой</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>диск заполнен</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>папка недоступна</source>
        <translation>папка недоступна</translation>
    </message>
    <message>
        <source>папка не читается</source>
        <translation>папка не читается</translation>
    </message>
    <message>
        <source>ошибка чтения или записи</source>
        <translation>ошибка чтения или записи</translation>
    </message>
    <message>
        <source>нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)</source>
        <translation>нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>это папка, а не файл журнала</source>
        <translation>это папка, а не файл журнала</translation>
    </message>
    <message>
        <source>это не обычный файл (канал или устройство)</source>
        <translation>это не обычный файл (канал или устройство)</translation>
    </message>
    <message>
        <source>это ссылка на файл вне общей папки</source>
        <translation>это ссылка на файл вне общей папки</translation>
    </message>
    <message>
        <source>файл слишком большой (%1 МБ)</source>
        <translation>файл слишком большой (%1 МБ)</translation>
    </message>
    <message>
        <source>в файле есть представления или триггеры — журнал Волнетики их не содержит</source>
        <translation>в файле есть представления или триггеры — журнал Волнетики их не содержит</translation>
    </message>
    <message>
        <source>таблица записей устроена не так, как в журнале Волнетики</source>
        <translation>таблица записей устроена не так, как в журнале Волнетики</translation>
    </message>
    <message>
        <source>файл читается слишком долго (дольше %1 с)</source>
        <translation>файл читается слишком долго (дольше %1 с)</translation>
    </message>
    <message>
        <source>записи других компьютеров, не того, чей это файл: %1</source>
        <translation>записи других компьютеров, не того, чей это файл: %1</translation>
    </message>
    <message>
        <source>записи с теми же номерами, что в других файлах, но с другим содержанием: %1</source>
        <translation>записи с теми же номерами, что в других файлах, но с другим содержанием: %1</translation>
    </message>
    <message>
        <source>Запись другого компьютера в файле этого компьютера: её могли подложить.</source>
        <translation>Запись другого компьютера в файле этого компьютера: её могли подложить.</translation>
    </message>
    <message>
        <source>Запись с тем же номером, но другим содержанием есть в другом файле: одна из них подложена.</source>
        <translation>Запись с тем же номером, но другим содержанием есть в другом файле: одна из них подложена.</translation>
    </message>
    <message>
        <source>Текст записи слишком длинный и показан не целиком.</source>
        <translation>Текст записи слишком длинный и показан не целиком.</translation>
    </message>
    <message>
        <source>после удаления записи снова в файле (%1)</source>
        <translation>после удаления записи снова в файле (%1)</translation>
    </message>
    <message>
        <source>программа установлена не полностью: нет библиотеки журнала (%1)</source>
        <translation>программа установлена не полностью: нет библиотеки журнала (%1)</translation>
    </message>
    <message>
        <source>R = %1 мм; AE = %2 мм; CD = %3 мм; n = %4; Δn = %5</source>
        <translation>R = %1 мм; AE = %2 мм; CD = %3 мм; n = %4; Δn = %5</translation>
    </message>
    <message>
        <source>d = %1 мм; k = %2; b = %3 мм; a = %4 мм; λ ученика = %5 мкм; λ программы = %6 мкм</source>
        <translation>d = %1 мм; k = %2; b = %3 мм; a = %4 мм; λ ученика = %5 мкм; λ программы = %6 мкм</translation>
    </message>
    <message>
        <source>%1 нм%2 — %3</source>
        <translation>%1 нм%2 — %3</translation>
    </message>
    <message>
        <source>Газы: %1. Отмечены линии: %2</source>
        <translation>Газы: %1. Отмечены линии: %2</translation>
    </message>
    <message>
        <source>Смесь: %1. Выбраны: %2</source>
        <translation>Смесь: %1. Выбраны: %2</translation>
    </message>
    <message>
        <source>%1) %2 — %3</source>
        <translation>%1) %2 — %3</translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>Вариант %1. %2. Ошибок: %3</source>
        <translation>Вариант %1. %2. Ошибок: %3</translation>
    </message>
    <message>
        <source>Ответов: %1; ошибок: %2</source>
        <translation>Ответов: %1; ошибок: %2</translation>
    </message>
    <message numerus="yes">
        <source>показаны только первые %n записей файла</source>
        <translation>
            <numerusform>показана только первая %n запись файла</numerusform>
            <numerusform>показаны только первые %n записи файла</numerusform>
            <numerusform>показаны только первые %n записей файла</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>длинные тексты показаны не целиком, до %n знаков (записей: %1)</source>
        <translation>
            <numerusform>длинные тексты показаны не целиком, до %n знака (записей: %1)</numerusform>
            <numerusform>длинные тексты показаны не целиком, до %n знаков (записей: %1)</numerusform>
            <numerusform>длинные тексты показаны не целиком, до %n знаков (записей: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>запечатанные записи, которые не открываются ключом учителя (изменены после записи): %1</source>
        <translation>запечатанные записи, которые не открываются ключом учителя (изменены после записи): %1</translation>
    </message>
    <message>
        <source>запечатанные записи не прочитаны — нужен пароль учителя: %1</source>
        <translation>запечатанные записи не прочитаны — нужен пароль учителя: %1</translation>
    </message>
    <message>
        <source>Запечатанная запись не открывается ключом учителя: её изменили после записи. Имя и оценка не показаны.</source>
        <translation>Запечатанная запись не открывается ключом учителя: её изменили после записи. Имя и оценка не показаны.</translation>
    </message>
    <message>
        <source>не задан открытый ключ учителя (journal/teacherPublicKey): записи ждут на этом компьютере, чтобы в общей папке никто, кроме учителя, не прочитал их</source>
        <translation>не задан открытый ключ учителя (journal/teacherPublicKey): записи ждут на этом компьютере, чтобы в общей папке никто, кроме учителя, не прочитал их</translation>
    </message>
    <message>
        <source>сервер журнала %1:%2, база %3</source>
        <translation>сервер журнала %1:%2, база %3</translation>
    </message>
    <message>
        <source>порт сервера журнала «%1» — не число от 1 до 65535</source>
        <translation>порт сервера журнала «%1» — не число от 1 до 65535</translation>
    </message>
    <message>
        <source>в пути к сертификату сервера журнала «%1» есть «;»</source>
        <translation>в пути к сертификату сервера журнала «%1» есть «;»</translation>
    </message>
    <message>
        <source>не задано имя для входа компьютеров учеников на сервер журнала (journal/server_user)</source>
        <translation>не задано имя для входа компьютеров учеников на сервер журнала (journal/server_user)</translation>
    </message>
    <message>
        <source>нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql): сервер журнала недоступен</source>
        <translation>нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql): сервер журнала недоступен</translation>
    </message>
    <message>
        <source>сервер журнала недоступен (%1)</source>
        <translation>сервер журнала недоступен (%1)</translation>
    </message>
    <message>
        <source>сервер журнала отказал (%1)</source>
        <translation>сервер журнала отказал (%1)</translation>
    </message>
    <message>
        <source>после удаления записи остались на сервере (%1)</source>
        <translation>после удаления записи остались на сервере (%1)</translation>
    </message>
    <message>
        <source>вход на сервер журнала не выполнен</source>
        <translation>вход на сервер журнала не выполнен</translation>
    </message>
    <message>
        <source>и ещё работ: %1</source>
        <translation>и ещё работ: %1</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Журнал результатов</source>
        <translation>Журнал результатов</translation>
    </message>
    <message>
        <source>С</source>
        <translation>С</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Все работы</source>
        <translation>Все работы</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>часть имени</source>
        <translation>часть имени</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Сохранить в CSV…</source>
        <translation>Сохранить в CSV…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Удалить…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Дата с</source>
        <translation>Дата с</translation>
    </message>
    <message>
        <source>Дата по</source>
        <translation>Дата по</translation>
    </message>
    <message>
        <source>Записи журнала</source>
        <translation>Записи журнала</translation>
    </message>
    <message>
        <source>Сводка</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Диаграмма: средняя оценка по работам</source>
        <translation>Диаграмма: средняя оценка по работам</translation>
    </message>
    <message>
        <source>Непрочитанные файлы</source>
        <translation>Непрочитанные файлы</translation>
    </message>
    <message>
        <source>Не прочитан файл %1: %2</source>
        <translation>Не прочитан файл %1: %2</translation>
    </message>
    <message>
        <source>Файл %1: %2</source>
        <translation>Файл %1: %2</translation>
    </message>
    <message>
        <source> Под сомнением (красным): %1 — причина в подсказке к строке.</source>
        <translation> Под сомнением (красным): %1 — причина в подсказке к строке.</translation>
    </message>
    <message>
        <source> Файлы ещё читаются…</source>
        <translation> Файлы ещё читаются…</translation>
    </message>
    <message>
        <source>Сохранить журнал</source>
        <translation>Сохранить журнал</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>Таблица CSV (*.csv)</translation>
    </message>
    <message>
        <source>журнал-%1.csv</source>
        <translation>журнал-%1.csv</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation>Не удалось сохранить файл %1: %2</translation>
    </message>
    <message>
        <source>Не удалось напечатать журнал.</source>
        <translation>Не удалось напечатать журнал.</translation>
    </message>
    <message>
        <source>с %1 по %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>имя содержит «%1»</source>
        <translation>имя содержит «%1»</translation>
    </message>
    <message>
        <source>Выберите в таблице записи, которые нужно удалить.</source>
        <translation>Выберите в таблице записи, которые нужно удалить.</translation>
    </message>
    <message>
        <source>Удалить выбранные записи (%1)? Вернуть их будет нельзя.</source>
        <translation>Удалить выбранные записи (%1)? Вернуть их будет нельзя.</translation>
    </message>
    <message>
        <source>Не удалось удалить записи из файла %1: %2</source>
        <translation>Не удалось удалить записи из файла %1: %2</translation>
    </message>
    <message>
        <source>Вход на сервер журнала</source>
        <translation>Вход на сервер журнала</translation>
    </message>
    <message>
        <source>Журнал хранится на %1. Войдите под своим именем учителя: пароль нигде не сохраняется.</source>
        <translation>Журнал хранится на %1. Войдите под своим именем учителя: пароль нигде не сохраняется.</translation>
    </message>
    <message>
        <source>&amp;Имя:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Пароль:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>Войти</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Спектры</source>
        <translation>Спектры</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Исследование</source>
        <translation>Исследование</translation>
    </message>
    <message>
        <source>Фильм и слайды</source>
        <translation>Фильм и слайды</translation>
    </message>
    <message>
        <source>Задачи волновая оптика</source>
        <translation>Задачи волновая оптика</translation>
    </message>
    <message>
        <source>Примеры спектров</source>
        <translation>Примеры спектров</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Тесты — спектры</source>
        <translation>Тесты — спектры</translation>
    </message>
    <message>
        <source>Радуга</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>Задачи квантовая физика</source>
        <translation>Задачи квантовая физика</translation>
    </message>
    <message>
        <source>Задачи преломление света</source>
        <translation>Задачи преломление света</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Волнетика. На этом месте появится «Справка» при нажатии кнопки «Фильм и слайды»</source>
        <translation>Волнетика. На этом месте появится «Справка» при нажатии кнопки «Фильм и слайды»</translation>
    </message>
    <message>
        <source>Код цвета</source>
        <translation>Код цвета</translation>
    </message>
    <message>
        <source>Смена слайда</source>
        <translation>Смена слайда</translation>
    </message>
    <message>
        <source>Программа предназначена для изучения тем 9–11 классов «Геометрическая оптика. Волновая оптика. Излучение и спектры», а также для выполнения лабораторных работ «Измерение показателя преломления стекла», «Измерение длины световой волны», «Наблюдение спектров излучения газов».</source>
        <translation>Программа предназначена для изучения тем 9–11 классов «Геометрическая оптика. Волновая оптика. Излучение и спектры», а также для выполнения лабораторных работ «Измерение показателя преломления стекла», «Измерение длины световой волны», «Наблюдение спектров излучения газов».</translation>
    </message>
    <message>
        <source>С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку</source>
        <translation>С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>№ дня недели?</source>
        <translation>№ дня недели?</translation>
    </message>
    <message>
        <source>название дня недели?</source>
        <translation>название дня недели?</translation>
    </message>
    <message>
        <source>понедельник</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>среда</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>четверг</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>пятница</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>суббота</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>воскресенье</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Слайд %1: %2</source>
        <translation>Слайд %1: %2</translation>
    </message>
    <message>
        <source>спектр видимого света</source>
        <translation>спектр видимого света</translation>
    </message>
    <message>
        <source>цвета спектра</source>
        <translation>цвета спектра</translation>
    </message>
    <message>
        <source>чувствительность глаза и датчика</source>
        <translation>чувствительность глаза и датчика</translation>
    </message>
    <message>
        <source>виды спектров</source>
        <translation>виды спектров</translation>
    </message>
    <message>
        <source>сплошной спектр</source>
        <translation>сплошной спектр</translation>
    </message>
    <message>
        <source>полосатые спектры молекул</source>
        <translation>полосатые спектры молекул</translation>
    </message>
    <message>
        <source>линейчатые спектры</source>
        <translation>линейчатые спектры</translation>
    </message>
    <message>
        <source>спектры других элементов</source>
        <translation>спектры других элементов</translation>
    </message>
    <message>
        <source>уровни энергии водорода</source>
        <translation>уровни энергии водорода</translation>
    </message>
    <message>
        <source>излучение и поглощение</source>
        <translation>излучение и поглощение</translation>
    </message>
    <message>
        <source>спектры инертных газов</source>
        <translation>спектры инертных газов</translation>
    </message>
    <message>
        <source>спектры ламп</source>
        <translation>спектры ламп</translation>
    </message>
    <message>
        <source>спектральный анализ</source>
        <translation>спектральный анализ</translation>
    </message>
    <message>
        <source>Выберите в диалоговом окне фильм или слайд и нажмите «Открыть»: он откроется в программе, которая показывает такие файлы.  Затем исследуйте явления интерференции и дифракции, нажав кнопку «Исследование» Кликнув по спектру 1 раз, увидите код цвета.С помощью скроллбара можно посмотреть разные слайды.</source>
        <translation>Выберите в диалоговом окне фильм или слайд и нажмите «Открыть»: он откроется в программе, которая показывает такие файлы.  Затем исследуйте явления интерференции и дифракции, нажав кнопку «Исследование» Кликнув по спектру 1 раз, увидите код цвета.С помощью скроллбара можно посмотреть разные слайды.</translation>
    </message>
    <message>
        <source>%1                  длина&#xa0;волны %2 нм</source>
        <translation>%1                  длина&#xa0;волны %2 нм</translation>
    </message>
    <message>
        <source>Пароль учителя не задан, поэтому журнал не открывается.

Задайте его на компьютере учителя командой
    volnetika --set-teacher-password
от имени администратора — для всего компьютера (тогда его не заменит ни одна учётная запись ученика), иначе — для своей учётной записи. Команда выведет открытый ключ учителя: его записывают на компьютерах учеников, чтобы их результаты в общей папке мог прочитать только учитель. Подробно — в руководстве учителя.</source>
        <translation>Пароль учителя не задан, поэтому журнал не открывается.

Задайте его на компьютере учителя командой
    volnetika --set-teacher-password
от имени администратора — для всего компьютера (тогда его не заменит ни одна учётная запись ученика), иначе — для своей учётной записи. Команда выведет открытый ключ учителя: его записывают на компьютерах учеников, чтобы их результаты в общей папке мог прочитать только учитель. Подробно — в руководстве учителя.</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Рисунок</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Стрелки двигают метку (с Shift быстрее), Enter или пробел — щелчок в метке</source>
        <translation>Стрелки двигают метку (с Shift быстрее), Enter или пробел — щелчок в метке</translation>
    </message>
</context>
<context>
    <name>ProblemSetWindow</name>
    <message>
        <source>Оценка %1; ошибок — %2</source>
        <translation>Оценка %1; ошибок — %2</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Вариант</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Вариант %1</translation>
    </message>
    <message>
        <source>При нажатии кнопки «%1» введите своё имя, выберите № задачи, решите её, введите ответ в требуемых единицах без наименования, затем смотрите результат.</source>
        <translation>При нажатии кнопки «%1» введите своё имя, выберите № задачи, решите её, введите ответ в требуемых единицах без наименования, затем смотрите результат.</translation>
    </message>
    <message>
        <source>При нажатии кнопки «%1» введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в требуемых единицах без наименования, затем смотрите результат.</source>
        <translation>При нажатии кнопки «%1» введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в требуемых единицах без наименования, затем смотрите результат.</translation>
    </message>
    <message>
        <source>Если ответ состоит из двух частей, разделите их пробелом. Желаю успехов!</source>
        <translation>Если ответ состоит из двух частей, разделите их пробелом. Желаю успехов!</translation>
    </message>
    <message>
        <source>Ваше имя?</source>
        <translation>Ваше имя?</translation>
    </message>
    <message>
        <source>выберите № варианта (1 или 2) или введите 3</source>
        <translation>выберите № варианта (1 или 2) или введите 3</translation>
    </message>
    <message>
        <source>Ответ к задаче № %1</source>
        <translation>Ответ к задаче № %1</translation>
    </message>
    <message>
        <source>На сегодня всё! Жми «Выход»</source>
        <translation>На сегодня всё! Жми «Выход»</translation>
    </message>
    <message>
        <source>Номер варианта должен быть 1, 2 или 3. Нажмите «%1» ещё раз.</source>
        <translation>Номер варианта должен быть 1, 2 или 3. Нажмите «%1» ещё раз.</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Задачи</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Дополнительная задача</source>
        <translation>Дополнительная задача</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Результат ответа</source>
        <translation>Результат ответа</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Задачи: волновая оптика</source>
        <translation>Задачи: волновая оптика</translation>
    </message>
    <message>
        <source>Задачи: квантовая физика</source>
        <translation>Задачи: квантовая физика</translation>
    </message>
    <message>
        <source>Задачи: преломление света</source>
        <translation>Задачи: преломление света</translation>
    </message>
    <message>
        <source>Вы использовали все попытки для варианта %1</source>
        <translation>Вы использовали все попытки для варианта %1</translation>
    </message>
</context>
<context>
    <name>RainbowWindow</name>
    <message>
        <source>Радуга</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>Радуга 1</source>
        <translation>Радуга 1</translation>
    </message>
    <message>
        <source>Радуга 2</source>
        <translation>Радуга 2</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Каждый</source>
        <translation>Каждый</translation>
    </message>
    <message>
        <source>Охотник</source>
        <translation>Охотник</translation>
    </message>
    <message>
        <source>Желает</source>
        <translation>Желает</translation>
    </message>
    <message>
        <source>Знать</source>
        <translation>Знать</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Сидит</source>
        <translation>Сидит</translation>
    </message>
    <message>
        <source>Фазан</source>
        <translation>Фазан</translation>
    </message>
    <message>
        <source>Как</source>
        <translation>Как</translation>
    </message>
    <message>
        <source>Однажды</source>
        <translation>Однажды</translation>
    </message>
    <message>
        <source>Жак</source>
        <translation>Жак</translation>
    </message>
    <message>
        <source>Звонарь</source>
        <translation>Звонарь</translation>
    </message>
    <message>
        <source>Головой</source>
        <translation>Головой</translation>
    </message>
    <message>
        <source>Сломал</source>
        <translation>Сломал</translation>
    </message>
    <message>
        <source>Фонарь</source>
        <translation>Фонарь</translation>
    </message>
</context>
<context>
    <name>RefractionLab</name>
    <message>
        <source>ср.</source>
        <translation>ср.</translation>
    </message>
    <message>
        <source>Лабораторная работа № 4 «Измерение относительного показателя преломления стекла»</source>
        <translation>Лабораторная работа № 4 «Измерение относительного показателя преломления стекла»</translation>
    </message>
    <message>
        <source>Лабораторная работа № 4</source>
        <translation>Лабораторная работа № 4</translation>
    </message>
    <message>
        <source>Введите данные в миллиметрах. Эти данные в качестве примера</source>
        <translation>Введите данные в миллиметрах. Эти данные в качестве примера</translation>
    </message>
    <message>
        <source>Введите данные в миллиметрах.</source>
        <translation>Введите данные в миллиметрах.</translation>
    </message>
    <message>
        <source>Введите данные в миллиметрах и нажмите «Пуск»</source>
        <translation>Введите данные в миллиметрах и нажмите «Пуск»</translation>
    </message>
    <message>
        <source>Катет не может быть больше гипотенузы!</source>
        <translation>Катет не может быть больше гипотенузы!</translation>
    </message>
    <message>
        <source>Введите данные</source>
        <translation>Введите данные</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Выполните работу по описанию в учебнике. После выполнения построений измерьте катеты и введите их в соответствующие окна программы. Результаты выпишите в тетрадь. После 2–3 измерений сравните результат и сделайте вывод. Нажмите «Пуск», смотрите образец, а также ход лучей в призме.</source>
        <translation>Выполните работу по описанию в учебнике. После выполнения построений измерьте катеты и введите их в соответствующие окна программы. Результаты выпишите в тетрадь. После 2–3 измерений сравните результат и сделайте вывод. Нажмите «Пуск», смотрите образец, а также ход лучей в призме.</translation>
    </message>
    <message>
        <source>Радужная полоска</source>
        <translation>Радужная полоска</translation>
    </message>
    <message>
        <source>Построение</source>
        <translation>Построение</translation>
    </message>
    <message>
        <source>Призма</source>
        <translation>Призма</translation>
    </message>
    <message>
        <source>Сравнение результатов</source>
        <translation>Сравнение результатов</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Скорость призмы</source>
        <translation>Скорость призмы</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Введите радиус окружности (Enter)</source>
        <translation>Введите радиус окружности (Enter)</translation>
    </message>
    <message>
        <source>Введите верхний катет (Enter)</source>
        <translation>Введите верхний катет (Enter)</translation>
    </message>
    <message>
        <source>Введите нижний катет (Enter)</source>
        <translation>Введите нижний катет (Enter)</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Воздух</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Стекло</source>
        <translation>Стекло</translation>
    </message>
    <message>
        <source>Ход лучей для данного значения n = %1</source>
        <translation>Ход лучей для данного значения n = %1</translation>
    </message>
</context>
<context>
    <name>SlideTests</name>
    <message>
        <source>Оценка %1; ошибок — %2</source>
        <translation>Оценка %1; ошибок — %2</translation>
    </message>
    <message>
        <source>Тесты — спектры</source>
        <translation>Тесты — спектры</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Ввод ответа</source>
        <translation>Ввод ответа</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Тест %1</source>
        <translation>Тест %1</translation>
    </message>
    <message>
        <source>Выбор теста</source>
        <translation>Выбор теста</translation>
    </message>
    <message>
        <source>Стрелки: предыдущий и следующий тест</source>
        <translation>Стрелки: предыдущий и следующий тест</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
</context>
<context>
    <name>Slides</name>
    <message>
        <source>Волнетика</source>
        <translation>Волнетика</translation>
    </message>
    <message>
        <source>свет и цвет</source>
        <translation>свет и цвет</translation>
    </message>
    <message>
        <source>Уровни энергии атома водорода</source>
        <translation>Уровни энергии атома водорода</translation>
    </message>
    <message>
        <source>E, эВ</source>
        <translation>E, эВ</translation>
    </message>
    <message>
        <source>Лайман (УФ)</source>
        <translation>Лайман (УФ)</translation>
    </message>
    <message>
        <source>Бальмер (видимый)</source>
        <translation>Бальмер (видимый)</translation>
    </message>
    <message>
        <source>Пашен (ИК)</source>
        <translation>Пашен (ИК)</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;n&lt;/sub&gt; = −13,6 эВ / n&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>E&lt;sub&gt;n&lt;/sub&gt; = −13,6 эВ / n&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Переходя на нижний уровень, атом излучает фотон.</source>
        <translation>Переходя на нижний уровень, атом излучает фотон.</translation>
    </message>
    <message>
        <source>Серия Бальмера:</source>
        <translation>Серия Бальмера:</translation>
    </message>
    <message>
        <source>Видимая часть спектра водорода</source>
        <translation>Видимая часть спектра водорода</translation>
    </message>
    <message>
        <source>Излучение и поглощение света атомом</source>
        <translation>Излучение и поглощение света атомом</translation>
    </message>
    <message>
        <source>R ≈ 1,097·10&lt;sup&gt;7&lt;/sup&gt; м&lt;sup&gt;−1&lt;/sup&gt;</source>
        <translation>R ≈ 1,097·10&lt;sup&gt;7&lt;/sup&gt; м&lt;sup&gt;−1&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>n&#xa0;=&#xa0;1: серия Лаймана (УФ), n&#xa0;=&#xa0;2: Бальмера (видимая), n&#xa0;=&#xa0;3: Пашена (ИК)</source>
        <translation>n&#xa0;=&#xa0;1: серия Лаймана (УФ), n&#xa0;=&#xa0;2: Бальмера (видимая), n&#xa0;=&#xa0;3: Пашена (ИК)</translation>
    </message>
    <message>
        <source>Испускание</source>
        <translation>Испускание</translation>
    </message>
    <message>
        <source>Поглощение</source>
        <translation>Поглощение</translation>
    </message>
    <message>
        <source>фотон hν</source>
        <translation>фотон hν</translation>
    </message>
    <message>
        <source>переход вниз: атом излучает</source>
        <translation>переход вниз: атом излучает</translation>
    </message>
    <message>
        <source>переход вверх: атом поглощает</source>
        <translation>переход вверх: атом поглощает</translation>
    </message>
    <message>
        <source>Спектр испускания</source>
        <translation>Спектр испускания</translation>
    </message>
    <message>
        <source>Спектр поглощения</source>
        <translation>Спектр поглощения</translation>
    </message>
    <message>
        <source>Тёмные линии Бальмера даёт водород холоднее источника, но горячий, как в атмосфере звезды. Холодный водород (атомы на уровне n = 1) поглощает только ультрафиолет.</source>
        <translation>Тёмные линии Бальмера даёт водород холоднее источника, но горячий, как в атмосфере звезды. Холодный водород (атомы на уровне n = 1) поглощает только ультрафиолет.</translation>
    </message>
    <message>
        <source>Виды спектров испускания</source>
        <translation>Виды спектров испускания</translation>
    </message>
    <message>
        <source>1. Сплошной спектр</source>
        <translation>1. Сплошной спектр</translation>
    </message>
    <message>
        <source>Все длины волн подряд, без промежутков. Его дают раскалённые твёрдые тела, жидкости и плотные газы: нить лампы накаливания, Солнце.</source>
        <translation>Все длины волн подряд, без промежутков. Его дают раскалённые твёрдые тела, жидкости и плотные газы: нить лампы накаливания, Солнце.</translation>
    </message>
    <message>
        <source>2. Линейчатый спектр (водород)</source>
        <translation>2. Линейчатый спектр (водород)</translation>
    </message>
    <message>
        <source>Отдельные яркие линии на тёмном фоне. Его дают атомы разреженного светящегося газа. У каждого химического элемента свой набор линий.</source>
        <translation>Отдельные яркие линии на тёмном фоне. Его дают атомы разреженного светящегося газа. У каждого химического элемента свой набор линий.</translation>
    </message>
    <message>
        <source>3. Полосатый спектр (молекулы C₂ в пламени)</source>
        <translation>3. Полосатый спектр (молекулы C₂ в пламени)</translation>
    </message>
    <message>
        <source>Полосы, каждая из множества близко расположенных линий. Его дают молекулы газа.</source>
        <translation>Полосы, каждая из множества близко расположенных линий. Его дают молекулы газа.</translation>
    </message>
    <message>
        <source>Сплошной спектр и его источники</source>
        <translation>Сплошной спектр и его источники</translation>
    </message>
    <message>
        <source>Излучение нагретого тела (закон Планка)</source>
        <translation>Излучение нагретого тела (закон Планка)</translation>
    </message>
    <message>
        <source>%1&#xa0;К, максимум %2&#xa0;нм</source>
        <translation>%1&#xa0;К, максимум %2&#xa0;нм</translation>
    </message>
    <message>
        <source>λ&lt;sub&gt;max&lt;/sub&gt;·T ≈ 2,9·10&lt;sup&gt;−3&lt;/sup&gt; м·К</source>
        <translation>λ&lt;sub&gt;max&lt;/sub&gt;·T ≈ 2,9·10&lt;sup&gt;−3&lt;/sup&gt; м·К</translation>
    </message>
    <message>
        <source>Чем горячее тело, тем короче волна максимума (закон Вина) и тем ярче свечение.</source>
        <translation>Чем горячее тело, тем короче волна максимума (закон Вина) и тем ярче свечение.</translation>
    </message>
    <message>
        <source>Солнце (его плотные раскалённые газы)</source>
        <translation>Солнце (его плотные раскалённые газы)</translation>
    </message>
    <message>
        <source>нить лампы накаливания</source>
        <translation>нить лампы накаливания</translation>
    </message>
    <message>
        <source>расплавленный металл</source>
        <translation>расплавленный металл</translation>
    </message>
    <message>
        <source>угли в костре</source>
        <translation>угли в костре</translation>
    </message>
    <message>
        <source>Его дают твёрдые тела, жидкости и плотные газы, нагретые до высокой температуры:</source>
        <translation>Его дают твёрдые тела, жидкости и плотные газы, нагретые до высокой температуры:</translation>
    </message>
    <message>
        <source>Цвет кружка — цвет свечения.</source>
        <translation>Цвет кружка — цвет свечения.</translation>
    </message>
    <message>
        <source>Полосатые спектры молекул</source>
        <translation>Полосатые спектры молекул</translation>
    </message>
    <message>
        <source>Атомы в молекуле колеблются и вращаются, поэтому молекулы излучают не отдельные линии, а полосы — группы очень близких линий.</source>
        <translation>Атомы в молекуле колеблются и вращаются, поэтому молекулы излучают не отдельные линии, а полосы — группы очень близких линий.</translation>
    </message>
    <message>
        <source>Молекулы углерода C₂ — голубое пламя газовой горелки</source>
        <translation>Молекулы углерода C₂ — голубое пламя газовой горелки</translation>
    </message>
    <message>
        <source>Молекулы азота N₂ — разряд в азоте (самые яркие полосы — в ультрафиолете)</source>
        <translation>Молекулы азота N₂ — разряд в азоте (самые яркие полосы — в ультрафиолете)</translation>
    </message>
    <message>
        <source>Полоса C₂ у 516,5 нм под увеличением</source>
        <translation>Полоса C₂ у 516,5 нм под увеличением</translation>
    </message>
    <message>
        <source>край полосы (кант)</source>
        <translation>край полосы (кант)</translation>
    </message>
    <message>
        <source>Линии сгущаются к краю полосы и редеют в сторону коротких волн.</source>
        <translation>Линии сгущаются к краю полосы и редеют в сторону коротких волн.</translation>
    </message>
    <message>
        <source>нм</source>
        <translation>нм</translation>
    </message>
    <message>
        <source>Лампа накаливания и энергосберегающая лампа</source>
        <translation>Лампа накаливания и энергосберегающая лампа</translation>
    </message>
    <message>
        <source>Лампа накаливания: сплошной спектр (нить ≈ 2700 К)</source>
        <translation>Лампа накаливания: сплошной спектр (нить ≈ 2700 К)</translation>
    </message>
    <message>
        <source>Компактная люминесцентная лампа: линии ртути и люминофоров</source>
        <translation>Компактная люминесцентная лампа: линии ртути и люминофоров</translation>
    </message>
    <message>
        <source>Нить лампы накаливания больше всего излучает в инфракрасной области — это тепло. В люминесцентной лампе ультрафиолет паров ртути (254 нм) заставляет светиться люминофор: подписаны линии ртути и красная линия люминофора.</source>
        <translation>Нить лампы накаливания больше всего излучает в инфракрасной области — это тепло. В люминесцентной лампе ультрафиолет паров ртути (254 нм) заставляет светиться люминофор: подписаны линии ртути и красная линия люминофора.</translation>
    </message>
    <message>
        <source>Спектральный анализ</source>
        <translation>Спектральный анализ</translation>
    </message>
    <message>
        <source>По спектру вещества можно узнать, из каких химических элементов оно состоит. Сравним спектр неизвестного газа (образца) со спектрами натрия и водорода.</source>
        <translation>По спектру вещества можно узнать, из каких химических элементов оно состоит. Сравним спектр неизвестного газа (образца) со спектрами натрия и водорода.</translation>
    </message>
    <message>
        <source>Натрий Na: испускание</source>
        <translation>Натрий Na: испускание</translation>
    </message>
    <message>
        <source>Натрий Na: поглощение</source>
        <translation>Натрий Na: поглощение</translation>
    </message>
    <message>
        <source>Водород H: испускание</source>
        <translation>Водород H: испускание</translation>
    </message>
    <message>
        <source>Водород H: поглощение</source>
        <translation>Водород H: поглощение</translation>
    </message>
    <message>
        <source>Образец: испускание</source>
        <translation>Образец: испускание</translation>
    </message>
    <message>
        <source>Образец: поглощение</source>
        <translation>Образец: поглощение</translation>
    </message>
    <message>
        <source>Все линии образца совпадают с линиями натрия и водорода: в нём есть эти элементы. Тёмные линии поглощения стоят там же, где яркие линии испускания.</source>
        <translation>Все линии образца совпадают с линиями натрия и водорода: в нём есть эти элементы. Тёмные линии поглощения стоят там же, где яркие линии испускания.</translation>
    </message>
    <message>
        <source>Линейчатые спектры испускания</source>
        <translation>Линейчатые спектры испускания</translation>
    </message>
    <message>
        <source>Каждый химический элемент излучает свой набор линий — это его «паспорт».</source>
        <translation>Каждый химический элемент излучает свой набор линий — это его «паспорт».</translation>
    </message>
    <message>
        <source>литий</source>
        <translation>литий</translation>
    </message>
    <message>
        <source>калий</source>
        <translation>калий</translation>
    </message>
    <message>
        <source>медь</source>
        <translation>медь</translation>
    </message>
    <message>
        <source>Линейчатые спектры других элементов</source>
        <translation>Линейчатые спектры других элементов</translation>
    </message>
    <message>
        <source>Пары металлов в пламени или в разряде тоже дают линейчатые спектры. Литий окрашивает пламя в красный цвет, калий — в фиолетовый, медь — в зелёный.</source>
        <translation>Пары металлов в пламени или в разряде тоже дают линейчатые спектры. Литий окрашивает пламя в красный цвет, калий — в фиолетовый, медь — в зелёный.</translation>
    </message>
    <message>
        <source>Спектры инертных газов</source>
        <translation>Спектры инертных газов</translation>
    </message>
    <message>
        <source>В газоразрядной трубке инертный газ светится своим цветом: этот цвет складывается из линий его спектра. Такие трубки светятся в рекламе.</source>
        <translation>В газоразрядной трубке инертный газ светится своим цветом: этот цвет складывается из линий его спектра. Такие трубки светятся в рекламе.</translation>
    </message>
    <message>
        <source>Спектр видимого света</source>
        <translation>Спектр видимого света</translation>
    </message>
    <message>
        <source>Белый свет — смесь волн разной длины. Глаз видит свет с длиной волны примерно от 380 до 780 нм (1 нм = 10⁻⁹ м).</source>
        <translation>Белый свет — смесь волн разной длины. Глаз видит свет с длиной волны примерно от 380 до 780 нм (1 нм = 10⁻⁹ м).</translation>
    </message>
    <message>
        <source>видимый свет</source>
        <translation>видимый свет</translation>
    </message>
    <message>
        <source>← ультрафиолет</source>
        <translation>← ультрафиолет</translation>
    </message>
    <message>
        <source>инфракрасное →</source>
        <translation>инфракрасное →</translation>
    </message>
    <message>
        <source>Частота ν = c / λ: от 790 ТГц (380 нм) до 385 ТГц (780 нм).</source>
        <translation>Частота ν = c / λ: от 790 ТГц (380 нм) до 385 ТГц (780 нм).</translation>
    </message>
    <message>
        <source>Призма разлагает белый свет в спектр. Каждая грань преломляет свет; фиолетовые лучи отклоняются к основанию сильнее всего, красные — слабее всего.</source>
        <translation>Призма разлагает белый свет в спектр. Каждая грань преломляет свет; фиолетовые лучи отклоняются к основанию сильнее всего, красные — слабее всего.</translation>
    </message>
    <message>
        <source>Цвета спектра и длины волн</source>
        <translation>Цвета спектра и длины волн</translation>
    </message>
    <message>
        <source>Границы цветов, нм:</source>
        <translation>Границы цветов, нм:</translation>
    </message>
    <message>
        <source>Порядок цветов помогает запомнить фраза:</source>
        <translation>Порядок цветов помогает запомнить фраза:</translation>
    </message>
    <message>
        <source>Каждый</source>
        <translation>Каждый</translation>
    </message>
    <message>
        <source>Охотник</source>
        <translation>Охотник</translation>
    </message>
    <message>
        <source>Желает</source>
        <translation>Желает</translation>
    </message>
    <message>
        <source>Знать,</source>
        <translation>Знать,</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Сидит</source>
        <translation>Сидит</translation>
    </message>
    <message>
        <source>Фазан</source>
        <translation>Фазан</translation>
    </message>
    <message>
        <source>Чувствительность глаза и датчика к свету</source>
        <translation>Чувствительность глаза и датчика к свету</translation>
    </message>
    <message>
        <source>555 нм</source>
        <translation>555 нм</translation>
    </message>
    <message>
        <source>глаз</source>
        <translation>глаз</translation>
    </message>
    <message>
        <source>фотодиод
(кремний)</source>
        <translation>фотодиод
(кремний)</translation>
    </message>
    <message>
        <source>Глаз лучше всего видит зелёный свет 555 нм. Кремниевый датчик сильнее всего чувствует невидимый инфракрасный свет около 950 нм.</source>
        <translation>Глаз лучше всего видит зелёный свет 555 нм. Кремниевый датчик сильнее всего чувствует невидимый инфракрасный свет около 950 нм.</translation>
    </message>
    <message>
        <source>Тест 1. Какой из спектров 1–4 — спектр теплового излучения раскалённого твёрдого тела? Отметьте один ответ.</source>
        <translation>Тест 1. Какой из спектров 1–4 — спектр теплового излучения раскалённого твёрдого тела? Отметьте один ответ.</translation>
    </message>
    <message>
        <source>Тест 2. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из этих элементов есть в смеси газов со спектром 4? Отметьте все верные ответы.</source>
        <translation>Тест 2. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из этих элементов есть в смеси газов со спектром 4? Отметьте все верные ответы.</translation>
    </message>
    <message>
        <source>смесь</source>
        <translation>смесь</translation>
    </message>
    <message>
        <source>Тест 3. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из этих элементов есть в другой смеси газов — со спектром 4? Отметьте все верные ответы.</source>
        <translation>Тест 3. Даны спектры испускания водорода (1), гелия (2) и натрия (3). Какие из этих элементов есть в другой смеси газов — со спектром 4? Отметьте все верные ответы.</translation>
    </message>
    <message>
        <source>Тест 4. Спектр 1 — спектр испускания водорода. В каком из газов со спектрами 2, 3 и 4 есть водород? Отметьте все верные ответы.</source>
        <translation>Тест 4. Спектр 1 — спектр испускания водорода. В каком из газов со спектрами 2, 3 и 4 есть водород? Отметьте все верные ответы.</translation>
    </message>
    <message>
        <source>Тест 5. Спектр 2 — спектр испускания гелия. В каком из газов со спектрами 1, 3 и 4 есть гелий? Отметьте все верные ответы.</source>
        <translation>Тест 5. Спектр 2 — спектр испускания гелия. В каком из газов со спектрами 1, 3 и 4 есть гелий? Отметьте все верные ответы.</translation>
    </message>
    <message>
        <source>тест 1–5</source>
        <translation>тест 1–5</translation>
    </message>
    <message>
        <source>%1  %2 нм  (%3 → 2)</source>
        <translation>%1  %2 нм  (%3 → 2)</translation>
    </message>
    <message>
        <source>%1, ≈&#xa0;%2&#xa0;К</source>
        <translation>%1, ≈&#xa0;%2&#xa0;К</translation>
    </message>
</context>
<context>
    <name>TeacherPasswordCommand</name>
    <message>
        <source>Новый пароль учителя: </source>
        <translation>Новый пароль учителя: </translation>
    </message>
    <message>
        <source>Ещё раз: </source>
        <translation>Ещё раз: </translation>
    </message>
    <message>
        <source>пароли не совпадают; пароль не изменён</source>
        <translation>пароли не совпадают; пароль не изменён</translation>
    </message>
    <message>
        <source>пароль не получен; пароль не изменён</source>
        <translation>пароль не получен; пароль не изменён</translation>
    </message>
    <message numerus="yes">
        <source>пароль должен быть от %1 до %n знаков; пароль не изменён</source>
        <translation>
            <numerusform>пароль должен быть от %1 до %n знака; пароль не изменён</numerusform>
            <numerusform>пароль должен быть от %1 до %n знаков; пароль не изменён</numerusform>
            <numerusform>пароль должен быть от %1 до %n знаков; пароль не изменён</numerusform>
        </translation>
    </message>
    <message>
        <source>ключ учителя не удалось создать (libsodium); пароль не изменён</source>
        <translation>ключ учителя не удалось создать (libsodium); пароль не изменён</translation>
    </message>
    <message>
        <source>настройки не удалось записать; пароль не изменён</source>
        <translation>настройки не удалось записать; пароль не изменён</translation>
    </message>
    <message>
        <source>Пароль учителя записан в %1.</source>
        <translation>Пароль учителя записан в %1.</translation>
    </message>
    <message>
        <source>Он действует только для этой учётной записи и только пока общие настройки компьютера не задают пароль учителя.</source>
        <translation>Он действует только для этой учётной записи и только пока общие настройки компьютера не задают пароль учителя.</translation>
    </message>
    <message>
        <source>Открытый ключ учителя для компьютеров учеников (общие настройки, раздел [journal]):</source>
        <translation>Открытый ключ учителя для компьютеров учеников (общие настройки, раздел [journal]):</translation>
    </message>
</context>
<context>
    <name>TeacherPasswordDialog</name>
    <message>
        <source>Журнал результатов</source>
        <translation>Журнал результатов</translation>
    </message>
    <message>
        <source>Пароль учителя:</source>
        <translation>Пароль учителя:</translation>
    </message>
    <message>
        <source>Пароль учителя</source>
        <translation>Пароль учителя</translation>
    </message>
    <message>
        <source>Пароль неверен. Следующая попытка — через %1 с.</source>
        <translation>Пароль неверен. Следующая попытка — через %1 с.</translation>
    </message>
    <message>
        <source>Введите пароль ещё раз.</source>
        <translation>Введите пароль ещё раз.</translation>
    </message>
    <message>
        <source>Пароль верен, но ключ учителя в настройках повреждён. Задайте пароль заново: volnetika --set-teacher-password.</source>
        <translation>Пароль верен, но ключ учителя в настройках повреждён. Задайте пароль заново: volnetika --set-teacher-password.</translation>
    </message>
    <message>
        <source>Журнал недоступен: программа установлена не полностью.</source>
        <translation>Журнал недоступен: программа установлена не полностью.</translation>
    </message>
</context>
<context>
    <name>TextWindows</name>
    <message>
        <source>Инструкция</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Для закрытия окна кликните мышкой в любом месте формы</source>
        <translation>Для закрытия окна кликните мышкой в любом месте формы</translation>
    </message>
    <message>
        <source>Инструкция для выполнения лабораторных работ</source>
        <translation>Инструкция для выполнения лабораторных работ</translation>
    </message>
    <message>
        <source>Волнетика</source>
        <translation>Волнетика</translation>
    </message>
    <message>
        <source>Уроки оптики, волн и спектров для 9–11 классов.</source>
        <translation>Уроки оптики, волн и спектров для 9–11 классов.</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Призма и спектр</source>
        <translation>Призма и спектр</translation>
    </message>
    <message>
        <source>Эмблема программы</source>
        <translation>Эмблема программы</translation>
    </message>
</context>
<context>
    <name>WaveWindow</name>
    <message>
        <source>Волновая картина</source>
        <translation>Волновая картина</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>медленно</source>
        <translation>медленно</translation>
    </message>
    <message>
        <source>нормально</source>
        <translation>нормально</translation>
    </message>
    <message>
        <source>Число щелей N</source>
        <translation>Число щелей N</translation>
    </message>
    <message>
        <source>Белый свет</source>
        <translation>Белый свет</translation>
    </message>
    <message>
        <source>Показать формулу</source>
        <translation>Показать формулу</translation>
    </message>
    <message>
        <source>λ = %1 нм</source>
        <translation>λ = %1 нм</translation>
    </message>
    <message>
        <source>d = %1 мм</source>
        <translation>d = %1 мм</translation>
    </message>
    <message>
        <source>a = %1 мм</source>
        <translation>a = %1 мм</translation>
    </message>
    <message>
        <source>L = %1 м</source>
        <translation>L = %1 м</translation>
    </message>
    <message>
        <source>Длина волны λ, нм</source>
        <translation>Длина волны λ, нм</translation>
    </message>
    <message>
        <source>Период d, мкм</source>
        <translation>Период d, мкм</translation>
    </message>
    <message>
        <source>Ширина щели a, полмикрометра</source>
        <translation>Ширина щели a, полмикрометра</translation>
    </message>
    <message>
        <source>Расстояние до экрана L, дм</source>
        <translation>Расстояние до экрана L, дм</translation>
    </message>
    <message>
        <source>Волны за щелями: гребни цветом длины волны, впадины тёмные</source>
        <translation>Волны за щелями: гребни цветом длины волны, впадины тёмные</translation>
    </message>
    <message>
        <source>Экран и график интенсивности. Линейка: стрелки вверх и вниз двигают метку, Enter выбирает другую метку</source>
        <translation>Экран и график интенсивности. Линейка: стрелки вверх и вниз двигают метку, Enter выбирает другую метку</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 мкм</translation>
    </message>
    <message>
        <source>Экран, L = %1 м</source>
        <translation>Экран, L = %1 м</translation>
    </message>
    <message>
        <source>y, мм</source>
        <translation>y, мм</translation>
    </message>
    <message>
        <source>Максимумы при λ = %1 нм, мм: </source>
        <translation>Максимумы при λ = %1 нм, мм: </translation>
    </message>
    <message>
        <source>Минимумы при λ = %1 нм, мм: </source>
        <translation>Минимумы при λ = %1 нм, мм: </translation>
    </message>
    <message>
        <source>нет на экране</source>
        <translation>нет на экране</translation>
    </message>
    <message>
        <source>Линейка: между метками %1 мм</source>
        <translation>Линейка: между метками %1 мм</translation>
    </message>
</context>
<context>
    <name>Workbench</name>
    <message>
        <source>Исследование</source>
        <translation>Исследование</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Инструкция</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Спектр, красный вверху</source>
        <translation>Спектр, красный вверху</translation>
    </message>
    <message>
        <source>Спектр, фиолетовый вверху</source>
        <translation>Спектр, фиолетовый вверху</translation>
    </message>
    <message>
        <source>Длина волны, нм</source>
        <translation>Длина волны, нм</translation>
    </message>
    <message>
        <source>Спектр для выбора длины волны</source>
        <translation>Спектр для выбора длины волны</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Полоски спектра нарисованы для d&#xa0;=&#xa0;0,01&#xa0;мм, X&#xa0;=&#xa0;500&#xa0;мм, k&#xa0;=&#xa0;1</source>
        <translation>Полоски спектра нарисованы для d&#xa0;=&#xa0;0,01&#xa0;мм, X&#xa0;=&#xa0;500&#xa0;мм, k&#xa0;=&#xa0;1</translation>
    </message>
    <message>
        <source>Спектр первого порядка и задание</source>
        <translation>Спектр первого порядка и задание</translation>
    </message>
    <message>
        <source>Схема хода волн  при интерференции света</source>
        <translation>Схема хода волн  при интерференции света</translation>
    </message>
    <message>
        <source>Схема хода лучей  при дифракции света</source>
        <translation>Схема хода лучей  при дифракции света</translation>
    </message>
    <message>
        <source>Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.</source>
        <translation>Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.</translation>
    </message>
    <message>
        <source>Выберите цвет</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <source>мкм</source>
        <translation>мкм</translation>
    </message>
    <message>
        <source>Y мм</source>
        <translation>Y мм</translation>
    </message>
    <message>
        <source>X мм</source>
        <translation>X мм</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Выберите вид исследования и нажмите соответствующую кнопку. Измените длину волны (скроллбар со спектром), передвигая бегунок скроллбара, наблюдайте изменение изображения. Для выполнения лабораторных работ прочтите инструкцию.</source>
        <translation>Выберите вид исследования и нажмите соответствующую кнопку. Измените длину волны (скроллбар со спектром), передвигая бегунок скроллбара, наблюдайте изменение изображения. Для выполнения лабораторных работ прочтите инструкцию.</translation>
    </message>
    <message>
        <source>Длина волны/Цвет</source>
        <translation>Длина волны/Цвет</translation>
    </message>
    <message>
        <source>Очистка рисунка</source>
        <translation>Очистка рисунка</translation>
    </message>
    <message>
        <source>Дифракция</source>
        <translation>Дифракция</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <translation>Интерференция</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Лаб. работа 6</source>
        <translation>Лаб. работа 6</translation>
    </message>
    <message>
        <source>Лаб. работа 7</source>
        <translation>Лаб. работа 7</translation>
    </message>
    <message>
        <source>Лаб. работа 4</source>
        <translation>Лаб. работа 4</translation>
    </message>
    <message>
        <source>Волны</source>
        <translation>Волны</translation>
    </message>
    <message>
        <source>Выберите мышкой цвет в спектре %1-го порядка. Период решётки равен %2 мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.</source>
        <translation>Выберите мышкой цвет в спектре %1-го порядка. Период решётки равен %2 мм. Выберите катеты (X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.</translation>
    </message>
    <message>
        <source>%1 нм%2</source>
        <translation>%1 нм%2</translation>
    </message>
    <message>
        <source>%1 мкм</source>
        <translation>%1 мкм</translation>
    </message>
</context>
<context>
    <name>problems</name>
    <message>
        <source> Найдите длину волны света, энергия кванта которого равна 3,6 * Е-19 Дж. (Е = 10, ответ выразить в мкм с точностью до сотых)</source>
        <translation> Найдите длину волны света, энергия кванта которого равна 3,6 * Е-19 Дж. (Е = 10, ответ выразить в мкм с точностью до сотых)</translation>
    </message>
    <message>
        <source> Красная граница фотоэффекта для вольфрама равна 2,76 * Е-7 м.   Рассчитайте  работу  выхода  электрона  из вольфрама. (Ответ выразить в эВ с точностью до десятых)</source>
        <translation> Красная граница фотоэффекта для вольфрама равна 2,76 * Е-7 м.   Рассчитайте  работу  выхода  электрона  из вольфрама. (Ответ выразить в эВ с точностью до десятых)</translation>
    </message>
    <message>
        <source> Найдите запирающее напряжение для электронов при освещении металла светом с длиной волны 330 нм, если красная граница фотоэффекта для металла равна 620 нм. (С точностью до десятых В)</source>
        <translation> Найдите запирающее напряжение для электронов при освещении металла светом с длиной волны 330 нм, если красная граница фотоэффекта для металла равна 620 нм. (С точностью до десятых В)</translation>
    </message>
    <message>
        <source> Какой длины волны следует направить лучи на поверхность цинка,  чтобы  максимальная скорость фотоэлектронов была 2000 км/с? Красная граница фотоэффекта для цинка равна 0,35 мкм. (Ответ выразить в мкм с точностью до сотых)</source>
        <translation> Какой длины волны следует направить лучи на поверхность цинка,  чтобы  максимальная скорость фотоэлектронов была 2000 км/с? Красная граница фотоэффекта для цинка равна 0,35 мкм. (Ответ выразить в мкм с точностью до сотых)</translation>
    </message>
    <message>
        <source>Сколько  фотонов   видимого  света  испускает  за   1   с электрическая лампочка мощностью 100 Вт, если средняя длина волны излучения 600 нм, а световая отдача лампы 3,3%? (Ответ округлить до десятых, если степень равна 20)</source>
        <translation>Сколько  фотонов   видимого  света  испускает  за   1   с электрическая лампочка мощностью 100 Вт, если средняя длина волны излучения 600 нм, а световая отдача лампы 3,3%? (Ответ округлить до десятых, если степень равна 20)</translation>
    </message>
    <message>
        <source>6. Человеческий глаз может воспринимать световой поток мощностью   Р = 2 * Е-17  Вт. Найти число фотонов света с длиной волны λ = 0,5 мкм, попадающих в глаз за время t = 1 с при указанной мощности. (Ответ округлить до целого числа)</source>
        <translation>6. Человеческий глаз может воспринимать световой поток мощностью   Р = 2 * Е-17  Вт. Найти число фотонов света с длиной волны λ = 0,5 мкм, попадающих в глаз за время t = 1 с при указанной мощности. (Ответ округлить до целого числа)</translation>
    </message>
    <message>
        <source> Какова наибольшая длина волны света, при которой ещё наблюдается фотоэффект, если работа выхода из металла 3,3 * Е-19 Дж? (Ответ выразить в мкм с точностью до десятых)</source>
        <translation> Какова наибольшая длина волны света, при которой ещё наблюдается фотоэффект, если работа выхода из металла 3,3 * Е-19 Дж? (Ответ выразить в мкм с точностью до десятых)</translation>
    </message>
    <message>
        <source> Энергия фотона равна 6,4 * Е-19 Дж. Определите частоту колебаний для этого излучения и массу фотона. (Ответы ввести через пробел: частоту в ТГц целым числом, массу в кг в формате n*Е-NN, где n — целое число, Е — русская буква)</source>
        <translation> Энергия фотона равна 6,4 * Е-19 Дж. Определите частоту колебаний для этого излучения и массу фотона. (Ответы ввести через пробел: частоту в ТГц целым числом, массу в кг в формате n*Е-NN, где n — целое число, Е — русская буква)</translation>
    </message>
    <message>
        <source> Какова максимальная скорость электронов, вырванных с поверхности платины при облучении её светом с длиной волны 100 нм? Работа выхода электронов из платины равна 5,3 эВ. (Ответ дать в Мм/с с точностью до десятых)</source>
        <translation> Какова максимальная скорость электронов, вырванных с поверхности платины при облучении её светом с длиной волны 100 нм? Работа выхода электронов из платины равна 5,3 эВ. (Ответ дать в Мм/с с точностью до десятых)</translation>
    </message>
    <message>
        <source>Фотоэффект у данного металла начинается при частоте света 6 * Е14 Гц. Найдите частоту излучения, падающего на поверхность металла, если вылетающие с поверхности электроны полностью задерживаются разностью потенциалов 3 В. (Ответ выразить в ТГц, записать целым числом)</source>
        <translation>Фотоэффект у данного металла начинается при частоте света 6 * Е14 Гц. Найдите частоту излучения, падающего на поверхность металла, если вылетающие с поверхности электроны полностью задерживаются разностью потенциалов 3 В. (Ответ выразить в ТГц, записать целым числом)</translation>
    </message>
    <message>
        <source>До какого максимального потенциала зарядится металлический шарик, удалённый от других тел, если он облучается монохроматическим излучением, длина волны которого 200 нм? Работа выхода электрона с поверхности шарика равна 4,5 эВ. (Ответ округлить до десятых В)</source>
        <translation>До какого максимального потенциала зарядится металлический шарик, удалённый от других тел, если он облучается монохроматическим излучением, длина волны которого 200 нм? Работа выхода электрона с поверхности шарика равна 4,5 эВ. (Ответ округлить до десятых В)</translation>
    </message>
    <message>
        <source>6.  Источник света мощностью 40 Вт испускает 56 * Е17 фотонов в 1 с. Какова длина волны излучения, если световая отдача источника составляет 5%? (Ответ выразить в нм целым числом)</source>
        <translation>6.  Источник света мощностью 40 Вт испускает 56 * Е17 фотонов в 1 с. Какова длина волны излучения, если световая отдача источника составляет 5%? (Ответ выразить в нм целым числом)</translation>
    </message>
    <message>
        <source>Постоянная Планка h = 6,63 * Е-34 Дж·с, модуль заряда электрона e = 1,6 * Е-19 Кл.</source>
        <translation>Постоянная Планка h = 6,63 * Е-34 Дж·с, модуль заряда электрона e = 1,6 * Е-19 Кл.</translation>
    </message>
    <message>
        <source> Скорость света в вакууме c = 3 * Е8 м/с,      масса электрона m = 9,1 * Е-31 кг.        Константы, кликай мышкой</source>
        <translation> Скорость света в вакууме c = 3 * Е8 м/с,      масса электрона m = 9,1 * Е-31 кг.        Константы, кликай мышкой</translation>
    </message>
    <message>
        <source>Константы (кликни мышкой)</source>
        <translation>Константы (кликни мышкой)</translation>
    </message>
    <message>
        <source>Константы, кликай мышкой</source>
        <translation>Константы, кликай мышкой</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>   Во сколько раз изменится длина световой волны при переходе из воздуха в воду, если скорость света в воде равна 2,25 * Е8 м/с? (Е = 10, ответ выразить с точностью до сотых)</source>
        <translation>   Во сколько раз изменится длина световой волны при переходе из воздуха в воду, если скорость света в воде равна 2,25 * Е8 м/с? (Е = 10, ответ выразить с точностью до сотых)</translation>
    </message>
    <message>
        <source>  Световой пучок падает на границу раздела двух сред, из стекла, а выходит в воздух. Угол падения 30 градусов, показатель преломления стекла n = 1,53. Под каким углом луч выйдет из стекла? (Ответ выразить целым числом)</source>
        <translation>  Световой пучок падает на границу раздела двух сред, из стекла, а выходит в воздух. Угол падения 30 градусов, показатель преломления стекла n = 1,53. Под каким углом луч выйдет из стекла? (Ответ выразить целым числом)</translation>
    </message>
    <message>
        <source>  На плоскопараллельную пластину падает луч света под углом 45 градусов. Под каким углом после преломления выходит из неё? (Ответ выразить целым числом)</source>
        <translation>  На плоскопараллельную пластину падает луч света под углом 45 градусов. Под каким углом после преломления выходит из неё? (Ответ выразить целым числом)</translation>
    </message>
    <message>
        <source>  Какова скорость света в алмазе? Абсолютный показатель преломления алмаза равен 2,42. (Ответ выразить в км/с, целым числом)</source>
        <translation>  Какова скорость света в алмазе? Абсолютный показатель преломления алмаза равен 2,42. (Ответ выразить в км/с, целым числом)</translation>
    </message>
    <message>
        <source>  Предельный угол падения света из стекла в воздух равен 40 градусов. Чему равен показатель преломления стекла? (Ответ округлить до сотых)</source>
        <translation>  Предельный угол падения света из стекла в воздух равен 40 градусов. Чему равен показатель преломления стекла? (Ответ округлить до сотых)</translation>
    </message>
    <message>
        <source>6. Угол падения луча на поверхность подсолнечного масла равен 60 градусов, а угол преломления 36 град. Найти показатель преломления масла. (Ответ округлить до сотых)</source>
        <translation>6. Угол падения луча на поверхность подсолнечного масла равен 60 градусов, а угол преломления 36 град. Найти показатель преломления масла. (Ответ округлить до сотых)</translation>
    </message>
    <message>
        <source> Зная скорость света в вакууме, найдите скорость света в алмазе. Показатель преломления алмаза равен 2,42. (Ответ выразить в км/с, целым числом)</source>
        <translation> Зная скорость света в вакууме, найдите скорость света в алмазе. Показатель преломления алмаза равен 2,42. (Ответ выразить в км/с, целым числом)</translation>
    </message>
    <message>
        <source> Луч света падает на поверхность воды под углом 40 град. Под каким углом должен упасть луч на поверхность стекла, чтобы угол преломления оказался таким же? (Ответ выразить с точностью до десятых)</source>
        <translation> Луч света падает на поверхность воды под углом 40 град. Под каким углом должен упасть луч на поверхность стекла, чтобы угол преломления оказался таким же? (Ответ выразить с точностью до десятых)</translation>
    </message>
    <message>
        <source> Луч света падает из воды в стекло. Угол падения равен 35 град. Найдите угол преломления. (абсолютные показатели преломления воды и стекла соответственно равны 1,33 и 1,6). (Ответ выразить с точностью до десятых)</source>
        <translation> Луч света падает из воды в стекло. Угол падения равен 35 град. Найдите угол преломления. (абсолютные показатели преломления воды и стекла соответственно равны 1,33 и 1,6). (Ответ выразить с точностью до десятых)</translation>
    </message>
    <message>
        <source> С повышением температуры воды показатель преломления несколько уменьшается. Как при этом изменяется предельный угол полного внутреннего отражения? (Ответ выразить словом с маленькой буквы)</source>
        <translation> С повышением температуры воды показатель преломления несколько уменьшается. Как при этом изменяется предельный угол полного внутреннего отражения? (Ответ выразить словом с маленькой буквы)</translation>
    </message>
    <message>
        <source> Найти показатель преломления рубина, если предельный угол полного отражения для рубина равен 34 град. (Ответ округлить до десятых)</source>
        <translation> Найти показатель преломления рубина, если предельный угол полного отражения для рубина равен 34 град. (Ответ округлить до десятых)</translation>
    </message>
    <message>
        <source>6.  Найти угол падения луча света на поверхность воды, если известно, что он больше угла преломления на 10 град. (Ответ выразить целым числом)</source>
        <translation>6.  Найти угол падения луча света на поверхность воды, если известно, что он больше угла преломления на 10 град. (Ответ выразить целым числом)</translation>
    </message>
    <message>
        <source> Абсолютные показатели преломления: воды 1,33, стекла 1,6, алмаза 2,42</source>
        <translation> Абсолютные показатели преломления: воды 1,33, стекла 1,6, алмаза 2,42</translation>
    </message>
    <message>
        <source> Скорость света в вакууме c = 3 * Е8 м/с  Константы, кликай мышкой</source>
        <translation> Скорость света в вакууме c = 3 * Е8 м/с  Константы, кликай мышкой</translation>
    </message>
    <message>
        <source> Константы, кликай мышкой</source>
        <translation> Константы, кликай мышкой</translation>
    </message>
    <message>
        <source> Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 2,25 мкм. Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, 1 — максимум)</source>
        <translation> Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 2,25 мкм. Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, 1 — максимум)</translation>
    </message>
    <message>
        <source> Длина  электромагнитной  волны   (в  вакууме)  равна 750 нм. Определите, какова её частота колебаний? Результат выразите в ТГц</source>
        <translation> Длина  электромагнитной  волны   (в  вакууме)  равна 750 нм. Определите, какова её частота колебаний? Результат выразите в ТГц</translation>
    </message>
    <message>
        <source> Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную решётку разность хода волн, образующих максимум третьего порядка, равна 1,35 мкм. (Ответ выразить в мкм)</source>
        <translation> Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную решётку разность хода волн, образующих максимум третьего порядка, равна 1,35 мкм. (Ответ выразить в мкм)</translation>
    </message>
    <message>
        <source> Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен 42 градуса? (Ответ выразить с точностью до сотых)</source>
        <translation> Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен 42 градуса? (Ответ выразить с точностью до сотых)</translation>
    </message>
    <message>
        <source> Угол между зеркалом и отражённым от него лучом равен 40°. Чему равен угол между зеркалом и падающим на него лучом?</source>
        <translation> Угол между зеркалом и отражённым от него лучом равен 40°. Чему равен угол между зеркалом и падающим на него лучом?</translation>
    </message>
    <message>
        <source>6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом 0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 55 мм в спектре 2-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм без наименования, через пробел написать цвет)</source>
        <translation>6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом 0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 55 мм в спектре 2-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм без наименования, через пробел написать цвет)</translation>
    </message>
    <message>
        <source> Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 1,5 мкм. Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, 1 — максимум)</source>
        <translation> Две когерентные световые волны приходят в некоторую точку пространства с разностью хода 1,5 мкм. Каков результат интерференции в этой точке, если свет красный (длина волны = 750 нм)? (0 — минимум, 1 — максимум)</translation>
    </message>
    <message>
        <source> Длина  электромагнитной  волны   (в  вакууме)  равна 655 нм. Определите, какова её частота колебаний? Результат выразите в ТГц (целым числом)</source>
        <translation> Длина  электромагнитной  волны   (в  вакууме)  равна 655 нм. Определите, какова её частота колебаний? Результат выразите в ТГц (целым числом)</translation>
    </message>
    <message>
        <source> Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную решётку разность хода волн, образующих максимум третьего порядка, равна 2,35 мкм. (Ответ выразить в мкм, с точностью до сотых)</source>
        <translation> Найдите длину волны монохроматического света, если при  нормальном падении  на дифракционную решётку разность хода волн, образующих максимум третьего порядка, равна 2,35 мкм. (Ответ выразить в мкм, с точностью до сотых)</translation>
    </message>
    <message>
        <source> Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен 48 градусов? (Ответ выразить с точностью до сотых)</source>
        <translation> Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен 48 градусов? (Ответ выразить с точностью до сотых)</translation>
    </message>
    <message>
        <source> Угол между зеркалом и падающим на него лучом равен 46°. Чему равен угол между зеркалом и отражённым от него лучом?</source>
        <translation> Угол между зеркалом и падающим на него лучом равен 46°. Чему равен угол между зеркалом и отражённым от него лучом?</translation>
    </message>
    <message>
        <source>6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом 0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 49 мм в спектре 2-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм без наименования, через пробел написать цвет)</source>
        <translation>6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом 0,01 мм до щели = 0,5 м, расстояние от щели до линии измеряемой длины волны = 49 мм в спектре 2-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм без наименования, через пробел написать цвет)</translation>
    </message>
    <message>
        <source>Модуль заряда электрона e = 1,6 * Е-19 Кл. Константы, кликай мышкой</source>
        <translation>Модуль заряда электрона e = 1,6 * Е-19 Кл. Константы, кликай мышкой</translation>
    </message>
    <message>
        <source> Скорость света в вакууме c = 3 * Е8 м/с, масса электрона m = 9,1 * Е-31 кг </source>
        <translation> Скорость света в вакууме c = 3 * Е8 м/с, масса электрона m = 9,1 * Е-31 кг </translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Начать</translation>
    </message>
</context>
</TS>
